#include "client/battle/view/SoilCover.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/battle/view/TerrainView.h"
#include "platform/display/Sprite.h"

namespace brannoc {
namespace {

/// What is drawn behind reaches this far under the top of the soil, in the units of its space, so that no pixel
/// between the two is left out.
constexpr double OVERLAP = 1;

/// The ancestor of `soil` nearest to it that also holds `space`, and its child that holds the soil.
std::pair<const Sprite*, const DisplayObject*> commonAncestor(const DisplayObject& soil, const DisplayObject& space) {
    const DisplayObject* branch = &soil;
    while (branch->parent() && !branch->parent()->contains(&space))
        branch = branch->parent();
    return {branch->parent(), branch};
}

/// Whether the soil is drawn after all of `space`, and as it is: hiding what lies behind it where it is opaque.
bool hidesWhatIsBehind(const DisplayObject& soil, const DisplayObject& space) {
    const auto [common, soilBranch] = commonAncestor(soil, space);
    if (!common || common == &space)
        return false;
    const DisplayObject* spaceBranch = &space;
    for (; spaceBranch->parent() != common; spaceBranch = spaceBranch->parent()) {
        if (!std::holds_alternative<std::monostate>(spaceBranch->filter()))
            return false;
    }
    if (!std::holds_alternative<std::monostate>(spaceBranch->filter()) || spaceBranch == soilBranch ||
        common->childIndex(spaceBranch) > common->childIndex(soilBranch)) {
        return false;
    }
    // Below the common ancestor the soil must be drawn as it is; above it, a fading or a blend mode still reaches each
    // of its pixels, as the painter hands it on to every object.
    bool shared = false;
    for (const DisplayObject* each = &soil; each; each = each->parent()) {
        shared |= each == common;
        const BlendMode blend = each->blendMode();
        if (!each->isVisible() || each->alpha() < 1 || (blend != BlendMode::Inherit && blend != BlendMode::Normal))
            return false;
        if (!shared && (each->mask() || each->clipRect() || !std::holds_alternative<std::monostate>(each->filter())))
            return false;
    }
    return true;
}

/// The part of a convex polygon where `side` is not negative. `cut` gives the point between two corners on either
/// side; it is given them in an order that depends on the corners alone, so that neighbouring parts share their cuts.
template <typename Side, typename Cut>
std::vector<Point> clipped(const std::vector<Point>& polygon, Side side, Cut cut) {
    std::vector<Point> kept;
    kept.reserve(polygon.size() + 2);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        const bool aIn = side(a) >= 0;
        if (aIn)
            kept.push_back(a);
        if (aIn != (side(b) >= 0))
            kept.push_back(cut(a, b));
    }
    return kept;
}

/// The part on one side of the line where one coordinate of a point, `axis`, is `at`: where it is less for `before`.
std::vector<Point> clippedAt(const std::vector<Point>& polygon, double Point::*axis, double at, bool before) {
    double Point::*other = axis == &Point::x ? &Point::y : &Point::x;
    return clipped(
        polygon, [=](Point p) { return before ? at - p.*axis : p.*axis - at; },
        [=](Point a, Point b) {
            if (b.*axis < a.*axis)
                std::swap(a, b);
            Point cut;
            cut.*axis = at;
            cut.*other = a.*other + (b.*other - a.*other) * (at - a.*axis) / (b.*axis - a.*axis);
            return cut;
        });
}

/// The part above the line through `left` and `right`.
std::vector<Point> clippedAbove(const std::vector<Point>& polygon, Point left, Point right) {
    const auto height = [&](Point p) {
        return left.y + (right.y - left.y) * (p.x - left.x) / (right.x - left.x) - p.y;
    };
    return clipped(polygon, height, [&](Point a, Point b) {
        const double t = height(a) / (height(a) - height(b));
        return a + (b - a) * t;
    });
}

/// Adds a polygon without its repeated corners, unless nothing of it is left.
void keep(std::vector<std::vector<Point>>& parts, std::vector<Point> polygon) {
    const auto repeated = std::ranges::unique(polygon);
    polygon.erase(repeated.begin(), repeated.end());
    if (polygon.size() > 1 && polygon.front() == polygon.back())
        polygon.pop_back();
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        area += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (polygon.size() >= 3 && std::abs(area) > 1e-9)
        parts.push_back(std::move(polygon));
}

}  // namespace

std::optional<SoilCover> SoilCover::over(const TerrainView& ground, const DisplayObject& space) {
    const DisplayObject& soil = ground.soil();
    if (!hidesWhatIsBehind(soil, space))
        return std::nullopt;
    const Matrix toSpace = soil.transformTo(&space);
    if (!toSpace.isUpright() || !(toSpace.a > 0) || !(toSpace.d > 0))
        return std::nullopt;
    std::vector<Point> top = ground.soilTop();
    if (top.size() < 2 || !std::ranges::is_sorted(top, {}, &Point::x) || !(top.front().x < top.back().x))
        return std::nullopt;
    for (Point& point : top)
        point = toSpace.apply(point) + Point(0, OVERLAP);
    return SoilCover(std::move(top), toSpace.apply(Point(0, ground.soilBottom())).y);
}

std::vector<std::vector<Point>> SoilCover::visibleParts(const std::vector<Point>& polygon) const {
    if (polygon.size() < 3)
        return {};
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, &Point::y);
    const Point& first = _top.front();
    const Point& last = _top.back();
    if (bottom.y > _bottom || right.x <= first.x || left.x >= last.x)
        return {polygon};

    // The highest point of the soil across the polygon: what lies above it shows whole.
    const auto heightAt = [this](double x) {
        const auto after = std::ranges::upper_bound(_top, x, {}, &Point::x);
        if (after == _top.begin() || after == _top.end())
            return after == _top.begin() ? _top.front().y : _top.back().y;
        const Point& before = *(after - 1);
        return before.y + (after->y - before.y) * (x - before.x) / (after->x - before.x);
    };
    double highest = std::min(heightAt(std::max(left.x, first.x)), heightAt(std::min(right.x, last.x)));
    for (const Point& point : _top) {
        if (point.x > left.x && point.x < right.x)
            highest = std::min(highest, point.y);
    }
    if (bottom.y <= highest)
        return {polygon};

    std::vector<std::vector<Point>> parts;
    if (top.y < highest)
        keep(parts, clippedAt(polygon, &Point::y, highest, true));
    const std::vector<Point> below = clippedAt(polygon, &Point::y, highest, false);
    if (left.x < first.x)
        keep(parts, clippedAt(below, &Point::x, first.x, true));
    if (right.x > last.x)
        keep(parts, clippedAt(below, &Point::x, last.x, false));
    for (std::size_t i = 0; i + 1 < _top.size(); ++i) {
        const Point& a = _top[i];
        const Point& b = _top[i + 1];
        if (b.x <= a.x || b.x <= left.x || a.x >= right.x)
            continue;
        keep(parts, clippedAbove(clippedAt(clippedAt(below, &Point::x, a.x, false), &Point::x, b.x, true), a, b));
    }
    return parts;
}

}  // namespace brannoc
