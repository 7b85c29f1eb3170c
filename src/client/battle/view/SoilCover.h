#pragma once

#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

namespace brannoc {

class DisplayObject;
class TerrainView;

/// The ground's soil as it covers what is drawn behind it. The soil has no see-through pixel, so a software renderer
/// need not shade what lies under its top: each pixel drawn there costs as much as one that shows.
class SoilCover {
public:
    /// The soil over `space`, in the units of `space`. Empty wherever the soil may let some of it through: when the
    /// soil is faded, hidden, blended, masked or filtered, drawn first, turned or mirrored against the space, or when
    /// craters have pushed the points of its top past one another; and when the space is filtered, which could spread
    /// its hidden pixels into sight.
    static std::optional<SoilCover> over(const TerrainView& ground, const DisplayObject& space);

    /// What can be seen of a convex polygon of the space: convex polygons, none where the soil hides all of it. A part
    /// that lies wholly above the soil's highest point comes back as one piece.
    /// `upright`, for an opaque picture, gives upright rectangles instead beneath the soil's highest point, each across
    /// a stretch of its top and down to the stretch's lowest point, reaching under the top where the soil hides them: a
    /// software renderer copies such a picture onto a few rectangles several times faster than onto the many wedges
    /// that would stop at the top.
    std::vector<std::vector<Point>> visibleParts(const std::vector<Point>& polygon, bool upright = false) const;

private:
    SoilCover(std::vector<Point> top, std::vector<Point> coarse, double bottom)
        : _top(std::move(top)), _coarse(std::move(coarse)), _bottom(bottom) {}

    /// Appends the upright rectangles of `below`, the part of a polygon beneath the soil's highest point, across the
    /// stretches of the top from `from` to `right`.
    void keepRectangles(const std::vector<Point>& below, std::vector<Point>::const_iterator from, double right,
                        std::vector<std::vector<Point>>& parts) const;

    /// From left to right, already lowered a little so that no pixel between the two is left out.
    std::vector<Point> _top;
    /// The same through fewer of its points, never above it, for what is cut into triangles.
    std::vector<Point> _coarse;
    /// How deep the soil reaches; what lies below it shows again.
    double _bottom;
};

}  // namespace brannoc
