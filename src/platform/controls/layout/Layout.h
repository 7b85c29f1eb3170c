// The ways a group can place its children. Each is a plain value: `setLayout(VerticalLayout{.gap = 8, .hAlign =
// HAlign::Center})`.
#pragma once

#include <optional>
#include <variant>

#include "platform/controls/Metrics.h"

namespace brannoc {

/// Children stay where they were put; the group measures to their far edges.
struct FreeLayout {
    bool operator==(const FreeLayout&) const = default;
};

struct VerticalLayout {
    /// May be negative.
    double gap = 0;
    Insets padding = {};
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    /// Every child takes the column's width.
    bool stretch = false;
    /// The children share the height equally.
    bool distribute = false;

    bool operator==(const VerticalLayout&) const = default;
};

struct HorizontalLayout {
    /// May be negative.
    double gap = 0;
    Insets padding = {};
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    /// Every child takes the row's height.
    bool stretch = false;
    /// The children share the width equally.
    bool distribute = false;
    /// They do so only when they would not fit otherwise.
    bool shrink = false;
    /// The first child at the right end, for right-to-left reading.
    bool reversed = false;

    bool operator==(const HorizontalLayout&) const = default;
};

/// Children of any size run along a row and wrap at the group's width.
struct FlowLayout {
    double gap = 0;
    double hGap = gap;
    double vGap = gap;
    Insets padding = {};
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    /// Where a child stands in a row that is higher than it.
    VAlign rowAlign = VAlign::Top;
    /// Each row starts at the right end, for right-to-left reading.
    bool reversed = false;

    bool operator==(const FlowLayout&) const = default;
};

/// Equal tiles, each as large as the largest child, filled along `FillAxis` first.
template <Axis FillAxis>
struct TiledLayout {
    /// 0 is as many as fit. Fewer are used when those asked for do not fit.
    int columns = 0;
    int rows = 0;
    double gap = 0;
    double hGap = gap;
    double vGap = gap;
    Insets padding = {};
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Top;
    HAlign tileHAlign = HAlign::Center;
    VAlign tileVAlign = VAlign::Center;
    bool squareTiles = true;
    /// The columns widen to share the whole width; tiles are then not square.
    bool spreadWidths = false;
    /// The first column at the right end, for right-to-left reading.
    bool reversed = false;

    bool operator==(const TiledLayout&) const = default;
};

using TiledRowsLayout = TiledLayout<Axis::Horizontal>;
using TiledColumnsLayout = TiledLayout<Axis::Vertical>;

/// Each child is held to the group's edges or centre by its `LayoutData`.
struct AnchorLayout {
    bool operator==(const AnchorLayout&) const = default;
};

/// One child on each page, the pages side by side and each as large as the view.
struct SlideShowLayout {
    Insets padding = {};
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;

    bool operator==(const SlideShowLayout&) const = default;
};

using Layout = std::variant<FreeLayout, VerticalLayout, HorizontalLayout, FlowLayout, TiledRowsLayout,
                            TiledColumnsLayout, AnchorLayout, SlideShowLayout>;

/// What one control asks of the layout that holds it.
struct LayoutData {
    /// 0 to 100 of the space; along a row or column, of what the other children leave.
    std::optional<double> percentWidth = {};
    std::optional<double> percentHeight = {};
    /// For `AnchorLayout`: distances from the group's edges, and offsets from its centre.
    std::optional<double> top = {};
    std::optional<double> right = {};
    std::optional<double> bottom = {};
    std::optional<double> left = {};
    std::optional<double> horizontalCenter = {};
    std::optional<double> verticalCenter = {};

    bool operator==(const LayoutData&) const = default;
};

}  // namespace brannoc
