#pragma once

/// The pictures of wild cards and chest boosts.

#include "platform/display/DisplayObject.h"

#include <string_view>

namespace brannoc::InventoryArt {

/// The texture fitted into the box, or a rectangle of that colour for an item that has no picture.
Ref<DisplayObject> named(std::string_view texture, double width, double height, Color color = 0x315A83);

}  // namespace brannoc::InventoryArt
