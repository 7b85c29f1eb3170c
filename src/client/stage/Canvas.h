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

/// Whether the screen is taller than it is wide, as a phone held upright: it shows a slice of the canvas narrower
/// than it is tall, which the lobby lays out as a column rather than as a row.
bool isUpright();
/// What the lobby's controls are drawn at on an upright screen: the canvas's 720 units of height span a phone's long
/// side there, so at this scale a control is as large on the screen as at its full size on the phone held sideways.
/// 1 on a screen held sideways.
double uprightScale();

}  // namespace brannoc
