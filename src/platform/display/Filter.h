#pragma once

/// The effects that a display object can be drawn with.

#include <numbers>
#include <variant>

#include "platform/display/Color.h"

namespace brannoc {

/// A soft copy of the silhouette beneath the object. Lengths are stage units, whatever the object's scale.
struct DropShadow {
    double distance = 4;
    /// Radians, clockwise from the right: a quarter turn is straight down.
    double angle = std::numbers::pi / 4;
    Color color = COLOR_BLACK;
    double alpha = 0.5;
    double blur = 1;

    bool operator==(const DropShadow&) const = default;
};

/// A halo around the silhouette. An alpha above 1 hardens it into an outline.
struct Glow {
    Color color = 0xFFFF00;
    double alpha = 1;
    double blur = 1;

    bool operator==(const Glow&) const = default;
};

/// `setFilter(ColorMatrix().saturation(-1))`, `setFilter(Glow{.color = 0xFFA21F, .alpha = 2})`; `{}` is none.
using Filter = std::variant<std::monostate, ColorMatrix, DropShadow, Glow>;

}  // namespace brannoc
