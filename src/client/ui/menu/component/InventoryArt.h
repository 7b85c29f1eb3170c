#pragma once

/// The pictures of wild cards and chest boosts.

#include "platform/display/DisplayObject.h"

#include <string_view>

namespace brannoc::InventoryArt {

/// Of a boost, a stock of wild cards, or "chest_boosts" for all three boosts.
Ref<DisplayObject> icon(std::string_view id, double size = 40);
Ref<DisplayObject> art(std::string_view id, double width = 130, double height = 145);
Ref<DisplayObject> frame(double width, double height);

/// The texture, or the one that it used to be called, fitted into the box; else a rectangle of that colour.
Ref<DisplayObject> named(std::string_view texture, double width, double height, Color color = 0x315A83);
/// What stands for an item that has no picture.
Color color(std::string_view id);

}  // namespace brannoc::InventoryArt
