/*
 * Answers containment and overlap questions for triangles and rectangles, and builds, applies and
 * inverts affine transforms. Rectangle results are put together from edges, so a negative width or
 * height marks a gap between the two.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brannoc {

double Point::length() const {
    return std::hypot(x, y);
}

double Point::distanceTo(Point other) const {
    return (*this - other).length();
}

bool triangleContains(Point a, Point b, Point c, Point point) {
    const double turn = cross(b - a, c - a);
    // Multiplying by `turn` cancels the winding, so corners may be given in either order.
    const auto isInsideOf = [&](Point from, Point to) { return cross(to - from, point - from) * turn >= 0; };
    return turn != 0 && isInsideOf(a, b) && isInsideOf(b, c) && isInsideOf(c, a);
}

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const {
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

bool Rect::intersects(const Rect& other) const {
    return !intersection(other).isEmpty();
}

Rect Rect::intersection(const Rect& other) const {
    // Rectangles that merely touch share a zero width or height, which counts as no overlap.
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                  std::min(bottom(), other.bottom()));
    return common.isEmpty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    // Empty rectangles are not skipped: uniting with `Rect{}` stretches the result to the origin.
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::roundedOut() const {
    return fromEdges(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Matrix Matrix::rotation(double angle) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {cos, sin, -sin, cos, 0, 0};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point origin = apply(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Sides that point left or up move the corner back by their length. A quarter turn of a 10 by
    // 4 rectangle at the origin gives across (0, 10) and down (-4, 0), hence a box at x = -4, 4
    // wide and 10 high.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double area = determinant();
    // NaN fails every ordered comparison, so containment tests on the mapped points come out
    // false.
    const double k = area != 0 ? 1 / area : std::numeric_limits<double>::quiet_NaN();
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace brannoc
