/*
 * Keeps both asset stores and the start picture in one service, so that all callers share the same
 * instances.
 */
#include "client/stage/Assets.h"

#include "platform/core/Runtime.h"

#include <utility>

namespace brannoc {
namespace {

struct Stores {
    AssetStore kesh;
    AssetStore core;
    Texture startPicture;
};

}  // namespace

AssetStore& assetsKesh() {
    return service<Stores>().kesh;
}

AssetStore& assetsCore() {
    return service<Stores>().core;
}

Texture keshTexture(std::string_view name) {
    return assetsKesh().texture(name);
}

void keepStartPictureForSplash(Texture picture) {
    service<Stores>().startPicture = std::move(picture);
}

Texture takeStartPictureForSplash() {
    // An empty texture takes its place, so a second call gets that unless another picture was kept
    // in between.
    return std::exchange(service<Stores>().startPicture, Texture());
}

Texture coreTexture(std::string_view name) {
    return assetsCore().texture(name);
}

}  // namespace brannoc
