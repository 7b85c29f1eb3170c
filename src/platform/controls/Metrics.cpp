/*
 * Adds padding to sizes, takes it away again, and turns spare space into an offset.
 */
#include "platform/controls/Metrics.h"

#include <algorithm>

namespace brannoc {

Extent Insets::around(Extent inner) const {
    return {inner.width + width(), inner.height + height()};
}

// An open side stays open. A side smaller than its padding gives 0, so around() can then exceed
// the original: 20 with 12 at each edge becomes 0, and 24 again outside.
SizeHint Insets::inside(SizeHint outer) const {
    if (outer.width)
        outer.width = std::max(0.0, *outer.width - width());
    if (outer.height)
        outer.height = std::max(0.0, *outer.height - height());
    return outer;
}

Rect Insets::inside(Extent outer) const {
    return {left, top, std::max(0.0, outer.width - width()), std::max(0.0, outer.height - height())};
}

// A spare of 10 gives 0, 5 or 10; a negative one gives an offset before the start.
double alignedOffset(HAlign align, double spare) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? spare / 2 : spare;
}

double alignedOffset(VAlign align, double spare) {
    return align == VAlign::Top ? 0 : align == VAlign::Center ? spare / 2 : spare;
}

}  // namespace brannoc
