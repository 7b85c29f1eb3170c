// The small geometric values that controls and layouts speak in.
#pragma once

#include <limits>
#include <optional>

#include "platform/display/Geometry.h"

namespace brannoc {

inline constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

enum class Axis { Horizontal, Vertical };
enum class Side { Top, Right, Bottom, Left };

struct Extent {
    double width = 0;
    double height = 0;

    bool operator==(const Extent&) const = default;
};

/// The sides that are already decided; a missing one is measured.
struct SizeHint {
    std::optional<double> width = {};
    std::optional<double> height = {};

    bool operator==(const SizeHint&) const = default;
};

/// Space along four edges: `{12}`, `{.all = 12, .top = 30}`, `{.horizontal = 20}`. The first three fields only seed the
/// edges.
struct Insets {
    double all = 0;
    double horizontal = all;
    double vertical = all;
    double top = vertical;
    double right = horizontal;
    double bottom = vertical;
    double left = horizontal;

    constexpr double width() const { return left + right; }
    constexpr double height() const { return top + bottom; }

    Extent around(Extent inner) const;
    SizeHint inside(SizeHint outer) const;
    Rect inside(Extent outer) const;

    constexpr bool operator==(const Insets& other) const {
        return top == other.top && right == other.right && bottom == other.bottom && left == other.left;
    }
};

/// How far something stands from the start of its space when `spare` is left over.
double alignedOffset(HAlign align, double spare);
double alignedOffset(VAlign align, double spare);

}  // namespace brannoc
