#include "client/stage/Assets.h"

#include "platform/core/Runtime.h"

namespace brannoc {
namespace {

struct Stores {
    AssetStore kesh;
    AssetStore core;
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

Texture coreTexture(std::string_view name) {
    return assetsCore().texture(name);
}

}  // namespace brannoc
