#pragma once

/// The design canvas that scenes are laid out on. It covers the screen, so its edges may be cut off.

#include "platform/display/Geometry.h"

namespace brannoc {

inline constexpr double DESIGN_WIDTH = 1600;
inline constexpr double DESIGN_HEIGHT = 720;
inline constexpr Point DESIGN_CENTER{DESIGN_WIDTH / 2, DESIGN_HEIGHT / 2};

/// The size of the part that the screen shows. The canvas is never scaled within the stage.
double fillWidth();
double fillHeight();
/// That part, in canvas coordinates.
Rect visibleCanvas();

}  // namespace brannoc
