#include "client/ui/menu/component/InventoryArt.h"

#include "client/main/Assets.h"
#include "client/manager/inventory/ChestBoostRules.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace brannoc::InventoryArt {
namespace {

constexpr Rect FRAME_GRID{30, 30, 100, 100};

std::string pictureOf(std::string_view id) {
    return concat(ChestBoostRules::valid(id) ? BOOST_REWARD_PREFIX : "", id);
}

}  // namespace

Ref<DisplayObject> icon(std::string_view id, double size) {
    return named("icon_" + pictureOf(id), size, size);
}

Ref<DisplayObject> art(std::string_view id, double width, double height) {
    return named(concat("card_art_", pictureOf(id), "_default"), width, height);
}

Ref<DisplayObject> frame(double width, double height) {
    const Ref<Image> image = make<Image>(keshTexture("equipment_frame"), FRAME_GRID);
    image->setSize(width, height);
    return image;
}

Ref<DisplayObject> named(std::string_view texture, double width, double height, Color color) {
    if (!assetsKesh().hasTexture(texture)) {
        return make<Quad>(width, height, color);
    }
    const Ref<Image> image = make<Image>(keshTexture(texture));
    image->scaleToFit(width, height);
    return image;
}

}  // namespace brannoc::InventoryArt
