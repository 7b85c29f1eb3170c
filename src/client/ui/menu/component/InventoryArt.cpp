#include "client/ui/menu/component/InventoryArt.h"

#include "client/main/Assets.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace brannoc::InventoryArt {

Ref<DisplayObject> named(std::string_view texture, double width, double height, Color color) {
    if (!assetsKesh().hasTexture(texture)) {
        return make<Quad>(width, height, color);
    }
    const Ref<Image> image = make<Image>(keshTexture(texture));
    image->scaleToFit(width, height);
    return image;
}

}  // namespace brannoc::InventoryArt
