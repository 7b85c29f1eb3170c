/*
 * Looks up skin textures by name and steps down to the next best when one is absent. resolveSkin
 * settles one skin for a whole set of graphics, while the two getters each find a single texture.
 */
#include "client/ui/menu/component/cartridge/SkinAssetResolver.h"
#include "client/server/model/Collection.h"

#include "client/log/GameLog.h"
#include "platform/core/MissingContent.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"

#include <algorithm>
#include <set>

namespace brannoc::SkinAssetResolver {
namespace {

constexpr double PLACEHOLDER_SIZE = 4;

// The placeholder and the reported names live together in one service, so they outlast a single
// call.
struct Misses {
    Misses() { placeholder.draw(*make<Quad>(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE, COLOR_BLACK)); }

    RenderTexture placeholder{PLACEHOLDER_SIZE, PLACEHOLDER_SIZE};
    std::set<std::string> reported;
};

}  // namespace

std::string resolveSkin(const AssetStore& assets, std::initializer_list<std::string_view> graphics,
                        std::string_view selectedSkin) {
    const auto hasSkin = [&](std::string_view graphic) {
        return assets.hasTexture(concat(graphic, "_", selectedSkin));
    };
    // One graphic without the skin sends the whole set to the default, so skins are not mixed. An
    // empty list of graphics accepts whatever skin is selected, unless that is empty.
    return std::string(!selectedSkin.empty() && std::ranges::all_of(graphics, hasSkin) ? selectedSkin : DEFAULT_SKIN);
}

Texture getTexture(const AssetStore& assets, std::string_view name, std::string_view fallbackName) {
    for (const std::string_view candidate : {name, fallbackName}) {
        if (Texture texture = assets.findTexture(candidate)) {
            return texture;
        }
    }
    Misses& misses = service<Misses>();
    // Names are remembered without their fallback, so the same name with another fallback is not
    // reported again.
    if (misses.reported.emplace(name).second) {
        GameLog::log(concat("Missing skin texture: ", name, " fallback: ", fallbackName));
        reportMissingContent("texture", name);
    }
    return misses.placeholder.texture();
}

Texture getOverlayTexture(const AssetStore& assets, std::string_view graphic, std::string_view selectedSkin) {
    for (const std::string& name :
         {concat(graphic, "_", selectedSkin), concat(graphic, "_", DEFAULT_SKIN), concat(graphic)}) {
        if (Texture texture = assets.findTexture(name)) {
            return texture;
        }
    }
    // An overlay may be absent, so this is not reported, and the caller must expect an empty
    // texture.
    return {};
}

}  // namespace brannoc::SkinAssetResolver
