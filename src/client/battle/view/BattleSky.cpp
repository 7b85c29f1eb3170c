#include "client/battle/view/BattleSky.h"

#include <algorithm>
#include <limits>

#include "client/battle/view/BattleView.h"
#include "client/battle/view/TerrainView.h"
#include "platform/display/Painter.h"

namespace brannoc {
namespace {

/// The sky reaches this far under the top of the soil, so that no pixel between the two is left out.
constexpr double OVERLAP = 1;

/// Whether `object` is drawn as it is, hiding what lies behind it where it is opaque, as far up as `space` shares.
bool drawnWhole(const DisplayObject& object, const DisplayObject& space) {
    for (const DisplayObject* each = &object; each && !each->contains(&space); each = each->parent()) {
        const BlendMode blend = each->blendMode();
        if (!each->isVisible() || each->alpha() < 1 || (blend != BlendMode::Inherit && blend != BlendMode::Normal) ||
            each->mask() || !std::holds_alternative<std::monostate>(each->filter())) {
            return false;
        }
    }
    return true;
}

}  // namespace

void BattleSky::standBehind(BattleView& field) {
    _field = &field;
}

std::vector<Point> BattleSky::visibleBottom(Painter& painter) const {
    const BattleView* field = _field.get();
    const TerrainView* ground = field ? field->ground() : nullptr;
    const Painter::State& state = painter.state();
    if (!ground || scale9Grid() || state.alpha < 1 || state.blendMode != BlendMode::Normal ||
        !state.matrix.isUpright() || !drawnWhole(ground->soil(), *this)) {
        return {};
    }
    const Matrix toSky = ground->soil().transformTo(this);
    const Rect area = localBounds();
    if (!toSky.isUpright() || toSky.a <= 0 || toSky.d <= 0 ||
        toSky.apply(Point(0, ground->soilBottom())).y < area.bottom()) {
        return {};
    }
    std::vector<Point> top = ground->soilTop();
    // Craters may push points past one another; then the sky is drawn whole.
    if (top.size() < 2 || !std::ranges::is_sorted(top, {}, &Point::x))
        return {};
    for (Point& point : top)
        point = toSky.apply(point) + Point(0, OVERLAP);

    // From the sky's left edge to its right, through every point of the soil between.
    std::vector<Point> bottom{{area.x, area.bottom()}};
    const auto soilAt = [&top](double x) {
        const auto right = std::ranges::upper_bound(top, x, {}, &Point::x);
        if (right == top.begin() || right == top.end())
            return right == top.end() && x == top.back().x ? top.back().y : std::numeric_limits<double>::infinity();
        const Point& left = *(right - 1);
        return left.y + (right->y - left.y) * (x - left.x) / (right->x - left.x);
    };
    const auto add = [&](double x, double y) { bottom.emplace_back(x, std::clamp(y, area.y, area.bottom())); };
    if (top.front().x > area.x) {
        add(top.front().x, area.bottom());
    } else {
        bottom.clear();
        add(area.x, soilAt(area.x));
    }
    for (const Point& point : top) {
        if (point.x > area.x && point.x < area.right())
            add(point.x, point.y);
    }
    if (top.back().x < area.right()) {
        add(top.back().x, area.bottom());
        add(area.right(), area.bottom());
    } else {
        add(area.right(), soilAt(area.right()));
    }
    return bottom;
}

void BattleSky::paint(Painter& painter) {
    const std::vector<Point> bottom = visibleBottom(painter);
    if (bottom.size() < 2)
        return Image::paint(painter);
    const Rect area = localBounds();
    const auto corner = [&](double x, double y) {
        return Vertex{static_cast<float>(x),
                      static_cast<float>(y),
                      static_cast<float>((x - area.x) / area.width),
                      static_cast<float>((y - area.y) / area.height),
                      color(),
                      1};
    };
    std::vector<Vertex> columns;
    columns.reserve(bottom.size() * 4);
    for (std::size_t i = 0; i + 1 < bottom.size(); ++i) {
        const Point& left = bottom[i];
        const Point& right = bottom[i + 1];
        if (right.x <= left.x || (left.y <= area.y && right.y <= area.y))
            continue;
        columns.insert(columns.end(), {corner(left.x, area.y), corner(right.x, area.y), corner(left.x, left.y),
                                       corner(right.x, right.y)});
    }
    if (!columns.empty())
        painter.drawQuads(texture(), columns);
}

}  // namespace brannoc
