#pragma once

/// The game's two asset stores.

#include "platform/display/AssetStore.h"

namespace brannoc {

/// The start-up and lobby assets, loaded once.
AssetStore& assetsKesh();
/// The battle's assets and terrain, emptied on every scene change.
AssetStore& assetsCore();

Texture keshTexture(std::string_view name);
/// The start picture, which the window shows first and which is also the built-in splash, handed on to the splash so
/// that its page is neither read nor uploaded twice. Taking it leaves none behind: only whoever took it holds it.
void keepStartPictureForSplash(Texture picture);
Texture takeStartPictureForSplash();
Texture coreTexture(std::string_view name);

}  // namespace brannoc
