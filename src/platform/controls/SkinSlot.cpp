/*
 * Holds one skin for a control and stretches it to an area without losing the size it had on its
 * own. The size that stretch left behind tells naturalSize whether the present one is the slot's
 * doing or the owner's, and show uses the same test to give a departing skin its old size back.
 */
#include "platform/controls/SkinSlot.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/StateSkin.h"

namespace brannoc {

bool SkinSlot::show(DisplayObject* skin, ControlState state) {
    if (skin && skin->isDisposed())
        skin = nullptr;
    // Done before the comparison, so that a skin that stays still follows the state.
    if (auto* stateful = dynamic_cast<StateSkin*>(skin))
        stateful->setState(state);
    if (skin == _skin)
        return false;

    if (_skin) {
        if (_stretched == currentSize())
            _skin->setSize(_natural.width, _natural.height);
        _skin->removeFromParent();
    }
    _skin = skin;
    _stretched.reset();
    return skin != nullptr;
}

Extent SkinSlot::naturalSize() const {
    if (const auto* stateful = dynamic_cast<const StateSkin*>(get()))
        return stateful->naturalSize();
    // A size that is not the one left by `stretch` was set by the skin's owner, and is the new natural one.
    return _stretched == currentSize() ? _natural : currentSize();
}

void SkinSlot::stretch(const Rect& area) {
    if (!_skin)
        return;
    // Taken before resizing; stretching twice in a row therefore keeps the first natural size.
    _natural = naturalSize();
    _skin->setSize(std::max(0.0, area.width), std::max(0.0, area.height));
    placeAt(*_skin, area.topLeft());
    _stretched = currentSize();
}

Extent SkinSlot::currentSize() const {
    if (!_skin)
        return {};
    const Rect local = _skin->localBounds();
    return {local.width * std::abs(_skin->scaleX()), local.height * std::abs(_skin->scaleY())};
}

void placeAt(DisplayObject& object, Point topLeft) {
    // With bounds that start at (15, 5) and a position of (20, 10) the corner is (-5, -5), so a
    // top left of (0, 0) needs the position (5, 5).
    const Point corner = object.bounds().topLeft() - object.position();
    object.setPosition(topLeft - corner);
}

}  // namespace brannoc
