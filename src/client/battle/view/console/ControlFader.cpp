/*
 * Moves a control between shown and hidden, and remembers the last request so that a repeated one
 * is ignored.
 */
#include "client/battle/view/console/ControlFader.h"

#include "platform/display/DisplayObject.h"

namespace brannoc {
namespace {

constexpr double UI_VISIBILITY_TWEEN_DURATION = 0.25;

void settle(DisplayObject& control, bool visible) {
    control.setVisible(visible);
    control.setAlpha(visible ? 1 : 0);
    control.setTouchable(visible);
}

}  // namespace

void ControlFader::show(DisplayObject& control, bool visible, bool fade, std::function<void()> onFaded) {
    if (_wanted == visible)
        return;
    _wanted = visible;
    _fade.cancel();
    // Hiding a control that is already invisible leaves nothing to fade, so it settles at once;
    // `onFaded` is not called on this path.
    if (!fade || !(visible || control.isVisible())) {
        settle(control, visible);
        return;
    }

    // A control caught in mid-fade turns round from its current alpha, such as 0.4, and does not
    // jump.
    if (!control.isVisible())
        control.setAlpha(0);
    control.setVisible(true);
    control.setTouchable(false);
    _fade = tween(*this, UI_VISIBILITY_TWEEN_DURATION)
                .value(control.alpha(), visible ? 1 : 0, [&control](double alpha) { control.setAlpha(alpha); })
                .ease(Ease::Out)
                .onComplete([this, &control, visible, onFaded = std::move(onFaded)] {
                    _fade = {};
                    settle(control, visible);
                    if (onFaded)
                        onFaded();
                });
}

}  // namespace brannoc
