/*
 * Shows a value as a fill whose length is the share that ratio() works out. commit() picks the
 * skin for the enabled or disabled state, and arrange() stretches it within the inner area.
 */
#include "platform/controls/ProgressBar.h"

#include <algorithm>

namespace brannoc {

void ProgressBar::setRange(double minimum, double maximum) {
    update(_minimum, minimum);
    update(_maximum, maximum);
}

double ProgressBar::ratio() const {
    // An empty range would divide by zero. It counts as full once a value above 0 reaches the
    // maximum, so 0 of 0 stays empty.
    if (!(_maximum > _minimum))
        return _value >= _maximum && _value > 0 ? 1 : 0;
    // In a range of 20 to 70, a value of 45 gives 0.5.
    return _value > _minimum ? std::min(1.0, (_value - _minimum) / (_maximum - _minimum)) : 0;
}

DisplayObject* ProgressBar::currentBackground() const {
    return !isEnabled() && *_disabledBackgroundSkin ? _disabledBackgroundSkin->get() : Control::currentBackground();
}

void ProgressBar::commit() {
    DisplayObject* fill = !isEnabled() && *_disabledFillSkin ? _disabledFillSkin->get() : _fillSkin->get();
    if (_fill.show(fill, state()))
        addBackChrome(_fill.get());
}

void ProgressBar::arrange() {
    if (!_fill.get())
        return;
    _fill.get()->setVisible(ratio() > 0);
    const Rect area = innerArea();
    _fill.stretch(_direction == Axis::Horizontal
                      ? Rect(area.x, area.y, area.width * ratio(), area.height)
                      : Rect::fromEdges(area.x, area.bottom() - area.height * ratio(), area.right(), area.bottom()));
}

}  // namespace brannoc
