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
/// How much further under the soil's top what is cut into triangles behind it may reach, in the units of its space, so
/// that it is cut along fewer, longer lines: fewer triangles, each costly to a software renderer however small.
constexpr double COARSENESS = 4;
/// About what a software renderer spends on the two triangles of an upright rectangle, in units of the space of an
/// opaque picture that it copies: a rectangle behind the soil goes on across the top's next stretch where what it adds
/// under the top costs less than that.
constexpr double RECTANGLE_AREA = 100;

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

/// Writes the part of a convex polygon where `side` is not negative. `cut` gives the point between two corners on
/// either side; it is given them in an order that depends on the corners alone, so that neighbouring parts share their
/// cuts.
template <typename Side, typename Cut>
void clip(const std::vector<Point>& polygon, Side side, Cut cut, std::vector<Point>& kept) {
    kept.clear();
    if (polygon.empty())
        return;
    const Point* a = &polygon.back();
    bool aIn = side(*a) >= 0;
    for (const Point& b : polygon) {
        const bool bIn = side(b) >= 0;
        if (aIn != bIn)
            kept.push_back(cut(*a, b));
        if (bIn)
            kept.push_back(b);
        a = &b;
        aIn = bIn;
    }
}

/// The part on one side of the upright line through `at` when `upright`, else of the level one: where the coordinate
/// is less for `before`.
template <bool upright>
void clipAt(const std::vector<Point>& polygon, double at, bool before, std::vector<Point>& kept) {
    const auto along = [](Point p) { return upright ? p.x : p.y; };
    const auto across = [](Point p) { return upright ? p.y : p.x; };
    clip(
        polygon, [&](Point p) { return before ? at - along(p) : along(p) - at; },
        [&](Point a, Point b) {
            if (along(b) < along(a))
                std::swap(a, b);
            const double other = across(a) + (across(b) - across(a)) * (at - along(a)) / (along(b) - along(a));
            return upright ? Point(at, other) : Point(other, at);
        },
        kept);
}

/// The part above the line through `left` and `right`.
void clipAbove(const std::vector<Point>& polygon, Point left, Point right, std::vector<Point>& kept) {
    const double slope = (right.y - left.y) / (right.x - left.x);
    const auto height = [&](Point p) { return left.y + slope * (p.x - left.x) - p.y; };
    clip(
        polygon, height,
        [&](Point a, Point b) {
            const double t = height(a) / (height(a) - height(b));
            return a + (b - a) * t;
        },
        kept);
}

/// Adds a polygon without its repeated corners, unless nothing of it is left.
void keep(std::vector<std::vector<Point>>& parts, const std::vector<Point>& polygon) {
    std::vector<Point> part;
    part.reserve(polygon.size());
    for (const Point& point : polygon) {
        if (part.empty() || point != part.back())
            part.push_back(point);
    }
    if (part.size() > 1 && part.front() == part.back())
        part.pop_back();
    double area = 0;
    for (std::size_t i = 0; i < part.size(); ++i)
        area += cross(part[i], part[(i + 1) % part.size()]);
    if (part.size() >= 3 && std::abs(area) > 1e-9)
        parts.push_back(std::move(part));
}

/// The top with runs of its points left out, each run replaced by the line between its ends where that passes under
/// all of the run's points and no further than `COARSENESS` under any: everything above the top is above it too, and
/// what lies between the two is soil.
std::vector<Point> coarsened(const std::vector<Point>& top) {
    std::vector<Point> kept{top.front()};
    const auto holds = [&](std::size_t from, std::size_t to) {
        const Point& a = top[from];
        const Point& b = top[to];
        if (!(b.x > a.x))
            return false;
        for (std::size_t i = from + 1; i < to; ++i) {
            const double under = a.y + (b.y - a.y) * (top[i].x - a.x) / (b.x - a.x) - top[i].y;
            if (!(under >= 0 && under <= COARSENESS))
                return false;
        }
        return true;
    };
    for (std::size_t from = 0; from + 1 < top.size();) {
        std::size_t to = from + 1;
        while (to + 1 < top.size() && holds(from, to + 1))
            ++to;
        kept.push_back(top[to]);
        from = to;
    }
    return kept;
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
    std::vector<Point> coarse = coarsened(top);
    return SoilCover(std::move(top), std::move(coarse), toSpace.apply(Point(0, ground.soilBottom())).y);
}

std::vector<std::vector<Point>> SoilCover::visibleParts(const std::vector<Point>& polygon, bool upright) const {
    if (polygon.size() < 3)
        return {};
    const std::vector<Point>& line = upright ? _top : _coarse;
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, &Point::y);
    const Point& first = line.front();
    const Point& last = line.back();
    if (bottom.y > _bottom || right.x <= first.x || left.x >= last.x)
        return {polygon};

    // The highest point of the soil across the polygon: what lies above it shows whole.
    const auto heightAt = [&line](double x) {
        const auto after = std::ranges::upper_bound(line, x, {}, &Point::x);
        if (after == line.begin() || after == line.end())
            return after == line.begin() ? line.front().y : line.back().y;
        const Point& before = *(after - 1);
        return before.y + (after->y - before.y) * (x - before.x) / (after->x - before.x);
    };
    double highest = std::min(heightAt(std::max(left.x, first.x)), heightAt(std::min(right.x, last.x)));
    for (const Point& point : line) {
        if (point.x > left.x && point.x < right.x)
            highest = std::min(highest, point.y);
    }
    if (bottom.y <= highest)
        return {polygon};

    std::vector<std::vector<Point>> parts;
    std::vector<Point> below, side, slab, shown;
    if (top.y < highest) {
        clipAt<false>(polygon, highest, true, shown);
        keep(parts, shown);
    }
    clipAt<false>(polygon, highest, false, below);
    if (left.x < first.x) {
        clipAt<true>(below, first.x, true, shown);
        keep(parts, shown);
    }
    if (right.x > last.x) {
        clipAt<true>(below, last.x, false, shown);
        keep(parts, shown);
    }
    const auto after = std::ranges::upper_bound(line, left.x, {}, &Point::x);
    const auto from = after == line.begin() ? after : after - 1;
    if (upright) {
        keepRectangles(below, from, right.x, parts);
        return parts;
    }
    for (auto i = from; i + 1 != line.end() && i->x < right.x; ++i) {
        const Point& a = *i;
        const Point& b = *(i + 1);
        if (b.x <= a.x)
            continue;
        clipAt<true>(below, a.x, false, side);
        clipAt<true>(side, b.x, true, slab);
        clipAbove(slab, a, b, shown);
        keep(parts, shown);
    }
    return parts;
}

void SoilCover::keepRectangles(const std::vector<Point>& below, std::vector<Point>::const_iterator from, double right,
                               std::vector<std::vector<Point>>& parts) const {
    // A stretch of the top, and its rectangle down to the stretch's lowest point.
    struct Stretch {
        double left, right, bottom;
        /// The area between the line y = 0 and the top, across the stretch.
        double above;
        /// What its rectangle reaches under the top.
        double hidden() const { return (right - left) * bottom - above; }
    };
    std::vector<Point> side, shown;
    const auto keepDownTo = [&](const Stretch& stretch) {
        clipAt<true>(below, stretch.left, false, side);
        clipAt<true>(side, stretch.right, true, shown);
        clipAt<false>(shown, std::min(stretch.bottom, _bottom), true, side);
        keep(parts, side);
    };
    std::optional<Stretch> run;
    for (auto i = from; i + 1 != _top.end() && i->x < right; ++i) {
        const Point& a = *i;
        const Point& b = *(i + 1);
        if (b.x <= a.x)
            continue;
        const Stretch own{a.x, b.x, std::max(a.y, b.y), (b.x - a.x) * (a.y + b.y) / 2};
        if (run && run->right == own.left) {
            const Stretch joined{run->left, own.right, std::max(run->bottom, own.bottom), run->above + own.above};
            if (joined.hidden() <= run->hidden() + own.hidden() + RECTANGLE_AREA) {
                run = joined;
                continue;
            }
        }
        if (run)
            keepDownTo(*run);
        run = own;
    }
    if (run)
        keepDownTo(*run);
}

}  // namespace brannoc
