/*
 * Draws the slice as a fan of triangles around the centre, rebuilt from nothing whenever the ratio
 * changes. Each corner's texture coordinates are its shares of the width and height, so the
 * picture stays still while the slice grows over it.
 */
#include "client/ui/general/QuadSection.h"

#include <cmath>
#include <utility>

#include "platform/core/Numbers.h"

namespace brannoc {
namespace {

struct OutlinePoint {
    /// The ratio at which the slice reaches the point.
    double ratio;
    /// As shares of the width and the height.
    Point place;
};

// Clockwise from the middle of the top edge, through the four corners, and back to the start to
// close the full turn.
constexpr OutlinePoint OUTLINE[] = {{0, {0.5, 0}},   {0.125, {1, 0}}, {0.375, {1, 1}},
                                    {0.625, {0, 1}}, {0.875, {0, 0}}, {1, {0.5, 0}}};

/// Where the ray from `origin` meets the line through `a` and `b`, to which it is not parallel.
Point meet(Point origin, double angle, Point a, Point b) {
    const Point ray(std::cos(angle), std::sin(angle));
    const Point edge = b - a;
    const Point start = origin - a;
    return origin + ray * ((edge.y * start.x - edge.x * start.y) / (ray.y * edge.x - ray.x * edge.y));
}

}  // namespace

QuadSection::QuadSection(double width, double height, Color color) : _size(width, height) {
    Mesh::setColor(color);
    rebuild();
}

Ref<QuadSection> QuadSection::fromTexture(const Texture& texture) {
    Ref<QuadSection> section = make<QuadSection>(texture.width(), texture.height());
    section->setTexture(texture);
    return section;
}

void QuadSection::setRatio(double ratio) {
    if (std::exchange(_ratio, ratio) != ratio) {
        rebuild();
    }
}

void QuadSection::rebuild() {
    clear();
    // Written as a negation so that a ratio that is not a number also draws nothing. A ratio above
    // 1 draws the whole rectangle.
    if (!(_ratio > 0 && _size.x > 0 && _size.y > 0)) {
        return;
    }
    const auto outline = [this](int index) {
        return Point(OUTLINE[index].place.x * _size.x, OUTLINE[index].place.y * _size.y);
    };
    const Point center = _size * 0.5;
    addCorner(center);
    addCorner(outline(0));
    for (int index = 1; index < std::ssize(OUTLINE) && _ratio > OUTLINE[index - 1].ratio; ++index) {
        const bool endsHere = _ratio <= OUTLINE[index].ratio;
        // Angle 0 points right, so a quarter turn is taken off to start at the top. In a square of
        // 100, a ratio of 0.25 adds the corner (100, 0), then ends at angle 0 on (100, 50), which
        // makes two triangles.
        addCorner(endsHere ? meet(center, _ratio * 2 * PI - PI / 2, outline(index - 1), outline(index))
                           : outline(index));
        // Vertex 0 is the centre and outline point n is vertex n + 1, so this joins the centre,
        // the previous point and the new one.
        addTriangle(0, index, index + 1);
    }
}

void QuadSection::addCorner(Point point) {
    addVertex(point, {point.x / _size.x, point.y / _size.y});
}

}  // namespace brannoc
