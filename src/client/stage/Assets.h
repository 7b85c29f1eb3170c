#pragma once

/// The game's two asset stores.

#include "platform/display/AssetStore.h"

namespace brannoc {

/// The start-up and lobby assets, loaded once.
AssetStore& assetsKesh();
/// The battle's assets and terrain, emptied on every scene change.
AssetStore& assetsCore();

Texture keshTexture(std::string_view name);
Texture coreTexture(std::string_view name);

}  // namespace brannoc
