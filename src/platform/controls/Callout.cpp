/*
 * Stands a box beside an anchor and keeps it there. Opening makes it a pop-up and follows the
 * anchor at once, then again before every render. Each time the side that fits best is chosen, the
 * box is pushed back into the stage, and the arrow is placed last, in the callout's own units.
 * Keeping clear of other areas tries positions through the same two placing steps, and changes
 * only the share along the side.
 */
#include "platform/controls/Callout.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/PopUps.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr double DEFAULT_TEXT_WIDTH = 700;

// Relies on opposite sides lying two apart in the enum: 1 gives 3, and 3 gives 5 % 4 = 1.
Side opposite(Side side) {
    return static_cast<Side>((static_cast<int>(side) + 2) % 4);
}

bool isAboveOrBelow(Side side) {
    return side == Side::Top || side == Side::Bottom;
}

/// Unlike std::clamp it takes a range that is too small, and then favours its start.
double keptWithin(double value, double low, double high) {
    // With 10 as low and 4 as high, a value of 7 becomes 4 and then 10, the start.
    return std::max(low, std::min(value, high));
}

/// How far a box on that side of its anchor reaches out of the room.
double overhang(const Rect& box, Side side, const Rect& room) {
    // Only the axis leading away from the anchor counts. Along the other one the box can be slid
    // back into the room without covering the anchor.
    return std::max(0.0, isAboveOrBelow(side) ? std::max(room.y - box.y, box.bottom() - room.bottom())
                                              : std::max(room.x - box.x, box.right() - room.right()));
}

}  // namespace

Callout::Callout(Ref<DisplayObject> content) : _content(addChild(std::move(content))) {}

Ref<Callout> Callout::show(Ref<DisplayObject> content, DisplayObject& anchor, CalloutOptions options) {
    const Ref<Callout> callout = make<Callout>(std::move(content));
    callout->open(anchor, std::move(options));
    return callout;
}

void Callout::open(DisplayObject& anchor, CalloutOptions options) {
    // Disposes without `close`, so no CLOSE is raised for a callout that never opened.
    if (!anchor.isOnStage())
        return dispose();
    _anchor = &anchor;
    _sides = options.sides.empty() ? CalloutOptions().sides : std::move(options.sides);
    _along = options.along;
    setStyleName(std::move(options.styleName));
    if (options.maxWidth)
        setMaxWidth(*options.maxWidth);
    popUps().add(this, {.modal = options.modal, .centered = false, .overlay = std::move(options.overlay)});
    // Setup that runs on entering the stage may dispose the callout, and the rest needs the stage.
    if (isDisposed())
        return;

    follow();
    keepClearOf(options.keepClear);
    wiring().listen(anchor, REMOVED_FROM_STAGE, [this] { close(); });
    wiring().listen(stage(), PRE_RENDER, [this] { follow(); });
    if (!options.closesOnTouchOutside)
        return;
    // The touch that opens it may still be on its way up to the stage.
    wiring().after(0, [this] { wiring().listen(stage(), TOUCH, [this](const Touch& touch) { onStageTouch(touch); }); });
}

void Callout::close() {
    // Set before CLOSE is raised, so a listener that closes it again does nothing.
    if (std::exchange(_closing, true))
        return;
    dispatch(CLOSE);
    dispose();
}

void Callout::onStageTouch(const Touch& touch) {
    if (!touch.began() || !isOnStage())
        return;
    // What was opened from it lies above it, and does not count as outside.
    const DisplayObject* branch = touch.target;
    // Climbs to the direct child of the stage that holds the target, so that depths can be
    // compared. With the callout at index 3, a touch in branch 2 closes it and one in branch 3 or
    // 4 does not.
    while (branch && branch->parent() != &stage())
        branch = branch->parent();
    if (stage().childIndex(branch) < stage().childIndex(this))
        close();
}

// Gaps between the parts count as the callout, so a touch on its padding is not taken for one
// outside.
DisplayObject* Callout::hitTest(Point point) {
    if (DisplayObject* hit = Control::hitTest(point))
        return hit;
    return localBounds().contains(point) ? this : nullptr;
}

Extent Callout::measure(SizeHint hint) {
    auto* control = dynamic_cast<Control*>(_content.get());
    if (!control)
        return padding().around({_content->width(), _content->height()});
    // The content answers in its own units. One that is 100 wide at scale 0.5 adds 50 to the
    // padding.
    const Extent size = control->preferredSize(padding().inside(hint));
    return padding().around({size.width * std::abs(control->scaleX()), size.height * std::abs(control->scaleY())});
}

void Callout::arrange() {
    const Rect area = innerArea();
    // The width comes before the centring, since wrapped text may change its height with it. It is
    // imposed in the content's own units, which match the area's only at scale 1.
    if (auto* control = dynamic_cast<Control*>(_content.get()); control && control->scaleX() == 1)
        control->imposeSize({.width = area.width});
    placeAt(*_content, area.center() - Point(_content->width(), _content->height()) * 0.5);
}

Rect Callout::placeOn(Side side, const Rect& anchor) const {
    const DisplayObject* arrow = *_arrowSkins[static_cast<int>(opposite(side))];
    // The distance between anchor and box. An arrow 20 high with a gap of -4 gives 16 at scale 1,
    // so below an anchor that ends at 140 the box starts at 156.
    const double reach = arrow ? ((isAboveOrBelow(side) ? arrow->height() : arrow->width()) + *_arrowGap) * scale() : 0;
    Rect box(anchor.center().x - width() / 2, anchor.center().y - height() / 2, width(), height());
    if (isAboveOrBelow(side))
        box.x += _along * box.width;
    else
        box.y += _along * box.height;
    switch (side) {
        case Side::Top: box.y = anchor.y - reach - box.height; break;
        case Side::Right: box.x = anchor.right() + reach; break;
        case Side::Bottom: box.y = anchor.bottom() + reach; break;
        case Side::Left: box.x = anchor.x - reach - box.width; break;
    }
    return box;
}

Rect Callout::keptInRoom(const Rect& box) const {
    // A box larger than the room is held at the left or top edge, and runs over at the other end.
    const Rect room = stage().localBounds().inflated(-*_stagePadding, -*_stagePadding);
    return {std::round(keptWithin(box.x, room.x, room.right() - box.width)),
            std::round(keptWithin(box.y, room.y, room.bottom() - box.height)), box.width, box.height};
}

void Callout::follow() {
    if (!_anchor || !isOnStage())
        return;
    const Rect anchor = _anchor->stageBounds();
    const Rect room = stage().localBounds().inflated(-*_stagePadding, -*_stagePadding);
    // Of equal sides the first is taken, so the order of the list decides among those that fit. If
    // the first reaches out by 30 and the second by 0, the second wins. `open` sees to it that the
    // list is not empty.
    _side = *std::min_element(_sides.begin(), _sides.end(), [&](Side a, Side b) {
        return overhang(placeOn(a, anchor), a, room) < overhang(placeOn(b, anchor), b, room);
    });
    placeAt(*this, keptInRoom(placeOn(_side, anchor)).topLeft());
    // Needs the callout in its final place, because the target is converted to its local units.
    pointAt(globalToLocal(anchor.center()));
}

void Callout::keepClearOf(const std::vector<Rect>& areas) {
    if (areas.empty() || !_anchor || !isOnStage())
        return;
    const Rect anchor = _anchor->stageBounds();
    // Tries a position by writing it to `_along`, where `placeOn` reads it, so the winner has to
    // be written back afterwards. Where areas overlap each other, the shared part counts twice.
    const auto covered = [&](double along) {
        _along = along;
        const Rect box = keptInRoom(placeOn(_side, anchor));
        double area = 0;
        for (const Rect& clear : areas) {
            const Rect overlap = box.intersection(clear);
            area += overlap.width * overlap.height;
        }
        return area;
    };
    // So far to either side the box still reaches over the middle half of the anchor, where the arrow points.
    constexpr int STEPS = 10;
    const double length = isAboveOrBelow(_side) ? width() : height();
    const double anchorLength = isAboveOrBelow(_side) ? anchor.width : anchor.height;
    // For a box of 200 and an anchor of 80 this is 0.6. The box then moves by 120, and its near
    // edge ends 20 past the anchor's centre, a quarter of the anchor.
    const double reach = length > 0 ? 0.5 + anchorLength / 4 / length : 0.5;
    const double wanted = _along;
    double best = wanted;
    double least = covered(wanted);
    for (int step = 0; step <= STEPS; ++step) {
        const double along = reach * (2.0 * step / STEPS - 1);
        const double area = covered(along);
        // Ties go to the position nearest the wanted one. If that covers nothing, no other can
        // replace it.
        if (area < least || (area == least && std::abs(along - wanted) < std::abs(best - wanted))) {
            least = area;
            best = along;
        }
    }
    _along = best;
    // Keeps the side, since `_along` moves the box only on the axis that `overhang` ignores.
    follow();
}

void Callout::pointAt(Point target) {
    const Side edge = opposite(_side);
    if (_arrow.show(*_arrowSkins[static_cast<int>(edge)]))
        addBackChrome(_arrow.get());
    if (!_arrow.get())
        return;

    const Extent size{_arrow.get()->width(), _arrow.get()->height()};
    const Rect straight = innerArea();
    // Both coordinates are kept within the padding, so the arrow stays off the corners. The switch
    // then overwrites the one that crosses the edge: an arrow 20 high with a gap of -4 starts at y
    // = -16 on the top edge.
    Point corner(keptWithin(target.x - size.width / 2, straight.x, straight.right() - size.width),
                 keptWithin(target.y - size.height / 2, straight.y, straight.bottom() - size.height));
    switch (edge) {
        case Side::Top: corner.y = -size.height - *_arrowGap; break;
        case Side::Right: corner.x = actualWidth() + *_arrowGap; break;
        case Side::Bottom: corner.y = actualHeight() + *_arrowGap; break;
        case Side::Left: corner.x = -size.width - *_arrowGap; break;
    }
    placeAt(*_arrow.get(), corner);
}

TextCallout::TextCallout(std::string text) : Callout(make<Caption>()) {
    // `caption` casts the content to a Label without a check, which relies on the one made here.
    caption().setWordWrap(true);
    setText(std::move(text));
}

Ref<TextCallout> TextCallout::show(std::string text, DisplayObject& anchor, CalloutOptions options) {
    const Ref<TextCallout> callout = make<TextCallout>(std::move(text));
    options.maxWidth = options.maxWidth.value_or(DEFAULT_TEXT_WIDTH);
    callout->open(anchor, std::move(options));
    return callout;
}

}  // namespace brannoc
