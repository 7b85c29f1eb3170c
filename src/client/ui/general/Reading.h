#pragma once

/// Where a view's parts stand for its reader: laid out from the left, they stand mirrored in a right-to-left language.

#include "platform/display/Geometry.h"

namespace brannoc {

/// Where a part placed at `x` from the left of its container stands for the reader.
double readingX(double x, double partWidth, double containerWidth);
/// The same for an area.
Rect readingArea(const Rect& area, double containerWidth);
/// The side of a line that the reading starts from.
HAlign readingStart();

}  // namespace brannoc
