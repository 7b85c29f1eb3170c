/*
 * Turns discs, ellipses, lines and polygons into outlines with triangles, and paints them with a
 * soft rim. Every figure passes through `fillPolygon`, which drops repeated points, makes the
 * outline clockwise and triangulates it once. Painting and hit testing then reuse the stored
 * triangles. The normals and the ear cutting rely on the clockwise order, and the normals also on
 * neighbouring points being different.
 */
#include "platform/display/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "platform/display/Painter.h"

namespace brannoc {
namespace {

constexpr double MIN_SEGMENTS = 24;
constexpr double MAX_SEGMENTS = 128;
/// Keeps the soft edge from shooting out of a sharp corner.
constexpr double MIN_MITRE_COSINE = 0.25;

bool isClockwise(const std::vector<Point>& outline) {
    // The sum is twice the signed area. With y pointing down, the unit square (0,0), (1,0), (1,1),
    // (0,1) runs clockwise and gives 2.
    double area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += cross(outline[i], outline[(i + 1) % outline.size()]);
    return area > 0;
}

/// Cuts ears off a clockwise outline.
std::vector<std::uint16_t> triangulate(const std::vector<Point>& outline) {
    std::vector<std::uint16_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<std::uint16_t> triangles;
    // `failures` counts the tips refused in a row. After a full round without an ear the loop
    // gives up, and the triangles cut so far are returned.
    for (std::size_t at = 0, failures = 0; remaining.size() >= 3 && failures < remaining.size();) {
        const std::size_t tip = (at + 1) % remaining.size();
        // The remainder matters after the last entry was cut: with 4 left and the tip at 3, `at`
        // becomes 3 while only 3 entries remain, so it wraps to 0.
        const std::uint16_t a = remaining[at % remaining.size()], b = remaining[tip],
                            c = remaining[(at + 2) % remaining.size()];
        const auto intrudes = [&](std::uint16_t i) {
            return i != a && i != b && i != c && triangleContains(outline[a], outline[b], outline[c], outline[i]);
        };
        // A cross product of zero is accepted too, so that points on a straight edge are cut away
        // as flat triangles and do not stall the loop.
        if (cross(outline[b] - outline[a], outline[c] - outline[b]) >= 0 &&
            std::none_of(remaining.begin(), remaining.end(), intrudes)) {
            triangles.insert(triangles.end(), {a, b, c});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(tip));
            failures = 0;
        } else {
            ++failures;
        }
        at = tip;
    }
    return triangles;
}

Point outwardNormal(Point from, Point to) {
    // For a clockwise edge from (0,0) to (10,0) this gives (0,-1), which points up and out. The
    // two points must differ, or the length is zero.
    return Point(to.y - from.y, from.x - to.x) * (1 / from.distanceTo(to));
}

/// How a corner moves when both of its edges move outwards by one unit.
Point mitre(const std::vector<Point>& outline, std::size_t i) {
    const Point before = outwardNormal(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
    const Point after = outwardNormal(outline[i], outline[(i + 1) % outline.size()]);
    // At a square's top right corner the normals (0,-1) and (1,0) have a dot product of 0, so the
    // corner moves by (1,-1). On a straight edge the sum is two normals and the divisor 2, which
    // leaves one.
    return (before + after) * (1 / std::max(MIN_MITRE_COSINE, 1 + before.x * after.x + before.y * after.y));
}

}  // namespace

Ref<Shape> Shape::circle(double radius, Color color, double alpha) {
    auto shape = make<Shape>();
    shape->fillCircle({}, radius, color, alpha);
    return shape;
}

void Shape::fillCircle(Point center, double radius, Color color, double alpha) {
    fillEllipse(Rect(center.x, center.y, 0, 0).inflated(radius, radius), color, alpha);
}

void Shape::fillEllipse(const Rect& box, Color color, double alpha) {
    if (box.isEmpty())
        return;
    // A multiple of four puts a corner on each side of the box.
    const int segments = static_cast<int>(std::clamp(box.width + box.height, MIN_SEGMENTS, MAX_SEGMENTS)) / 4 * 4;
    std::vector<Point> outline;
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * std::numbers::pi * i / segments;
        outline.push_back(box.center() + Point(std::cos(angle) * box.width, std::sin(angle) * box.height) * 0.5);
    }
    fillPolygon(std::move(outline), color, alpha);
}

void Shape::drawLine(Point from, Point to, double thickness, Color color, double alpha) {
    if (from == to)
        return;
    // A line from (0,0) to (10,0) with thickness 2 becomes the box from (0,-1) to (10,1); the ends
    // are not lengthened. With thickness 0 the corners coincide, and `fillPolygon` drops the
    // figure.
    const Point side = outwardNormal(from, to) * (thickness / 2);
    fillPolygon({from + side, to + side, to - side, from - side}, color, alpha);
}

void Shape::fillPolygon(std::vector<Point> outline, Color color, double alpha) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    // The closing edge is implied, so an outline that repeats its first point at the end loses the
    // repeat.
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();
    if (outline.size() < 3)
        return;
    if (!isClockwise(outline))
        std::reverse(outline.begin(), outline.end());
    auto triangles = triangulate(outline);
    _figures.push_back({std::move(outline), std::move(triangles), color, static_cast<float>(alpha)});
}

Rect Shape::localBounds() const {
    // Starting from no box, not from an empty one, keeps the origin out of the bounds unless a
    // figure reaches it.
    std::optional<Rect> box;
    for (const Figure& figure : _figures) {
        for (const Point point : figure.outline) {
            const Rect dot(point.x, point.y, 0, 0);
            box = box ? box->united(dot) : dot;
        }
    }
    return box.value_or(Rect{});
}

DisplayObject* Shape::hitTest(Point point) {
    // Opacity plays no part, so a figure with alpha 0 is still hit. The soft rim is not counted.
    for (const auto& [outline, triangles, color, alpha] : _figures) {
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            if (triangleContains(outline[triangles[i]], outline[triangles[i + 1]], outline[triangles[i + 2]], point))
                return this;
        }
    }
    return nullptr;
}

void Shape::paint(Painter& painter) {
    // Each outline is drawn half a pixel inside, with a rim that fades out to half a pixel outside.
    const double halfPixel = 0.5 / painter.pixelScale();
    for (const Figure& figure : _figures) {
        const std::size_t count = figure.outline.size();
        // The inner points come first and keep the outline's numbering, so the stored triangles
        // fit them unchanged. The outer points follow, with opacity 0.
        std::vector<Vertex> vertices(count * 2);
        std::vector<std::uint16_t> indices = figure.triangles;
        for (std::size_t i = 0; i < count; ++i) {
            const Point out = mitre(figure.outline, i) * halfPixel;
            const Point inner = figure.outline[i] - out, outer = figure.outline[i] + out;
            vertices[i] = {static_cast<float>(inner.x), static_cast<float>(inner.y), 0, 0, figure.color, figure.alpha};
            vertices[count + i] = {static_cast<float>(outer.x), static_cast<float>(outer.y), 0, 0, figure.color, 0};
            const std::size_t next = (i + 1) % count;
            // Two triangles fill the rim along each edge. With 4 points, the edge from 3 back to 0
            // gives (3, 0, 7) and (0, 4, 7).
            for (const std::size_t index : {i, next, count + i, next, count + next, count + i})
                indices.push_back(static_cast<std::uint16_t>(index));
        }
        painter.drawTriangles({}, vertices, indices);
    }
}

}  // namespace brannoc
