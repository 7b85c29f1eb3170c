/*
 * Describes each child as a layout item, lets planLayout() work out the slots, and applies them.
 * Measuring and arranging share planFor() and the same choice of children, and differ only in the
 * space they pass: a hint that may leave sides open, or the actual inner area. Plans are in the
 * group's units, so sizes are converted on their way to and from a scaled control.
 */
#include "platform/controls/LayoutGroup.h"

#include <cmath>

#include "platform/controls/layout/LayoutPlan.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

// At a scale of 0.5, a hint of 100 becomes 200 in the control's own units. The sign is dropped
// because a mirrored control has a negative scale but still needs a positive size; at a scale of 0
// the hint stays as it is.
SizeHint inOwnUnits(SizeHint hint, const Control& control) {
    if (hint.width && control.scaleX() != 0)
        *hint.width /= std::abs(control.scaleX());
    if (hint.height && control.scaleY() != 0)
        *hint.height /= std::abs(control.scaleY());
    return hint;
}

/// Its bounds at a size, without the validation that asking a control for its bounds would start.
Rect boundsAt(const Control& control, Extent size) {
    return control.transform().apply(Rect(0, 0, size.width, size.height));
}

// The hint goes in converted to the control's units, and the answer comes back as the transformed
// box in the parent's. The lambda refers to the control without owning it, which is enough because
// the items last no longer than the call of planFor().
LayoutItem itemOf(Control& control) {
    const auto measure = [&control](SizeHint hint) {
        const Rect box = boundsAt(control, control.preferredSize(inOwnUnits(hint, control)));
        return Extent{box.width, box.height};
    };
    return {measure, boundsAt(control, control.preferredSize()).topLeft(), control.layoutData()};
}

LayoutItem itemOf(DisplayObject& child) {
    if (auto* control = dynamic_cast<Control*>(&child))
        return itemOf(*control);
    // Only a control can be resized without being distorted.
    const Rect box = child.bounds();
    return {[box](SizeHint) { return Extent{box.width, box.height}; }, box.topLeft()};
}

LayoutPlan planFor(const Layout& layout, const std::vector<DisplayObject*>& children, SizeHint space) {
    std::vector<LayoutItem> items;
    items.reserve(children.size());
    for (DisplayObject* child : children)
        items.push_back(itemOf(*child));
    return planLayout(layout, items, space);
}

}  // namespace

LayoutGroup::LayoutGroup(Layout layout) : _layout(std::move(layout)) {}

void LayoutGroup::fillStage() {
    const auto fit = [this] { setSize(stage().width(), stage().height()); };
    wiring().listen(stage(), STAGE_RESIZED, fit);
    // The event only tells of later changes, so the present size is taken over at once.
    fit();
}

Extent LayoutGroup::measureContent(SizeHint space) {
    return padding().around(planFor(_layout, laidOutChildren(), padding().inside(space)).content);
}

void LayoutGroup::arrange() {
    const Rect area = innerArea();
    const std::vector<DisplayObject*> placed = laidOutChildren();
    const LayoutPlan plan = planFor(_layout, placed, {area.width, area.height});
    _contentSize = padding().around(plan.content);

    // A free layout leaves the children's positions alone, but the sizes it imposes still apply.
    const bool moves = !std::holds_alternative<FreeLayout>(_layout);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Slot i belongs to placed[i], so the plan and this loop must use the same list in the
        // same order.
        if (auto* control = dynamic_cast<Control*>(placed[i]))
            control->imposeSize(inOwnUnits(plan.slots[i].imposed, *control));
        if (moves)
            placeAt(*placed[i], area.topLeft() + plan.slots[i].position);
    }
    // While clipping is on, the rectangle is renewed at each arrangement, as the size may have
    // changed. After it is turned off, it is removed once; a group that never clipped does not
    // touch its clip rectangle here.
    if (std::exchange(_clipped, _clipContent) || _clipContent) {
        setClipRect(_clipContent ? std::optional(localBounds()) : std::nullopt);
    }
}

std::vector<DisplayObject*> LayoutGroup::laidOutChildren() const {
    std::vector<DisplayObject*> included = children();
    // What is left out here is neither measured, resized nor moved by the group.
    std::erase_if(included, [](const DisplayObject* child) {
        const auto* control = dynamic_cast<const Control*>(child);
        return child->isMask() || (control && !control->includeInLayout());
    });
    return included;
}

}  // namespace brannoc
