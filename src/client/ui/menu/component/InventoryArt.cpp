/*
 * Turns an item's id into a picture, and into a coloured rectangle when no picture is packaged.
 * `icon` and `art` build a texture name from the id and hand it to `named` with the item's colour;
 * `named` tries the name itself, then its former one. Callers therefore get something to show at
 * the asked size even if the art is missing.
 */
#include "client/ui/menu/component/InventoryArt.h"

#include "client/manager/inventory/ChestBoostRules.h"
#include "client/stage/Assets.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "protocol/Rewards.h"

#include <utility>

namespace brannoc::InventoryArt {
namespace {

constexpr Rect FRAME_GRID{30, 30, 100, 100};
constexpr Color FRAME_COLOR = 0x213B5E;
constexpr Color ITEM_COLOR = 0x4F86BD;

/// The names that older art packages gave the same pictures.
constexpr std::pair<std::string_view, std::string_view> FORMER_NAMES[] = {
    {"icon_boost_extra_crew", "icon_chestboost_crew"},
    {"icon_boost_night_shift", "icon_chestboost_night"},
    {"icon_boost_master_key", "icon_chestboost_key"},
    {"icon_chest_boosts", "icon_chestboost_general"},
    {"card_art_boost_extra_crew_default", "icon_chestboost_crew"},
    {"card_art_boost_night_shift_default", "icon_chestboost_night"},
    {"card_art_boost_master_key_default", "icon_chestboost_key"},
    {"equipment_tab_selected", "vertical_tab_active"},
    {"equipment_tab_up", "vertical_tab_deactive"},
    {"equipment_tab_disabled", "vertical_tab_disabed"},
};

// A boost's id gets the reward prefix in front; other ids are used as they are.
std::string pictureOf(std::string_view id) {
    return concat(ChestBoostRules::valid(id) ? BOOST_REWARD_PREFIX : "", id);
}

/// Empty when neither the name nor its former one is packaged.
std::string_view packagedName(std::string_view texture) {
    if (assetsKesh().hasTexture(texture))
        return texture;
    // If "icon_chest_boosts" is not packaged but "icon_chestboost_general" is, the latter is
    // returned. The result points into the table or into the argument, so it must not outlive the
    // argument's text.
    for (const auto& [name, former] : FORMER_NAMES) {
        if (name == texture && assetsKesh().hasTexture(former))
            return former;
    }
    return {};
}

}  // namespace

// The colour is looked up by the bare id, without the prefix that the texture name may have.
Ref<DisplayObject> icon(std::string_view id, double size) {
    return named("icon_" + pictureOf(id), size, size, color(id));
}

Ref<DisplayObject> art(std::string_view id, double width, double height) {
    return named(concat("card_art_", pictureOf(id), "_default"), width, height, color(id));
}

Ref<DisplayObject> frame(double width, double height) {
    if (!assetsKesh().hasTexture("equipment_frame"))
        return make<Quad>(width, height, FRAME_COLOR);
    // The grid leaves borders of 30 at the left and top unstretched, so the frame's corners keep
    // their shape at any size.
    const Ref<Image> image = make<Image>(keshTexture("equipment_frame"), FRAME_GRID);
    image->setSize(width, height);
    return image;
}

Ref<DisplayObject> named(std::string_view texture, double width, double height, Color color) {
    const std::string_view packaged = packagedName(texture);
    if (packaged.empty())
        return make<Quad>(width, height, color);
    const Ref<Image> image = make<Image>(keshTexture(packaged));
    image->scaleToFit(width, height);
    return image;
}

// An id that is no boost gives an empty optional, which equals none of the boosts and so ends at
// `ITEM_COLOR`.
Color color(std::string_view id) {
    const std::optional<ChestBoost> boost = fromWireName<ChestBoost>(id);
    if (boost == ChestBoost::ExtraCrew)
        return 0xE2A34D;
    if (boost == ChestBoost::NightShift)
        return 0x8669C6;
    return boost == ChestBoost::MasterKey ? 0x4DCAB8 : ITEM_COLOR;
}

}  // namespace brannoc::InventoryArt
