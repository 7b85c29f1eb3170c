#pragma once

/// Decides which skin can really be shown, so that missing art never breaks a view. A graphic has a texture for each
/// of its skins: "base_ranger_gold".

#include "platform/display/Texture.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace brannoc {

class AssetStore;

namespace SkinAssetResolver {

/// The selected skin if every one of the graphics has it, and otherwise the default one.
std::string resolveSkin(const AssetStore& assets, std::initializer_list<std::string_view> graphics,
                        std::string_view selectedSkin);

/// Never missing: without the fallback too, it is a small black square, and the name is reported once.
Texture getTexture(const AssetStore& assets, std::string_view name, std::string_view fallbackName = {});

/// In that skin, the default one or none. Missing when there is no such graphic.
Texture getOverlayTexture(const AssetStore& assets, std::string_view graphic, std::string_view selectedSkin);

}  // namespace SkinAssetResolver
}  // namespace brannoc
