#pragma once

#include "platform/core/EventDispatcher.h"

namespace brannoc {

/// The player's choice whether the console fades while a drill's path runs behind it. It raises CHANGE when the choice
/// changes.
class DrillAimFadeManager final : public EventDispatcher {
public:
    static DrillAimFadeManager& instance();

    DrillAimFadeManager();

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

private:
    bool _enabled;
};

}  // namespace brannoc
