// The arithmetic of the layouts, apart from the display tree: sizes go in, places come out.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/controls/layout/Layout.h"

namespace brannoc {

struct LayoutItem {
    /// The size that the item takes when some sides are decided for it.
    std::function<Extent(SizeHint)> measure;
    /// Its top-left corner now, which free and anchor layouts may keep.
    Point position = {};
    LayoutData data = {};
};

struct LayoutPlan {
    struct Slot {
        Point position;
        /// The sides that the layout decides.
        SizeHint imposed;
        Extent size;
    };

    /// One for each item.
    std::vector<Slot> slots;
    /// What the items and the padding need, whatever the space.
    Extent content;
};

LayoutPlan planLayout(const Layout& layout, std::span<const LayoutItem> items, SizeHint space);

}  // namespace brannoc
