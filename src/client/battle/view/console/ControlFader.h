#pragma once

/// Shows and hides one control of the console, at once or with a fade during which it takes no touches.

#include <functional>
#include <optional>

#include "platform/core/Owner.h"
#include "platform/display/Tween.h"

namespace brannoc {

/// It is the target of its own tween, so that a fade outlasts the control's other animations.
class ControlFader final : public Owner {
public:
    /// Asking again for the same visibility leaves a running fade alone.
    void show(DisplayObject& control, bool visible, bool fade, std::function<void()> onFaded = {});
    bool isFading() const { return _fade.isActive(); }

private:
    std::optional<bool> _wanted;
    Tween _fade;
};

}  // namespace brannoc
