#pragma once

#include <string_view>

#include "battle/interfaces/IEntityView.h"
#include "battle/model/TurretModel.h"

namespace brannoc::battle {

/// The drawing of one turret.
class ITurretView : public IEntityView {
public:
    /// Show this state at once. A new view gets this first.
    virtual void restoreReplayPose(const TurretModel&) {}

    virtual void showAt(FieldPoint /*position*/) {}
    virtual void showAimAngle(double) {}
    virtual void recoil(std::string_view /*weaponID*/) {}
    /// Rounded up.
    virtual void showHealth(int) {}
    virtual void showHealthChange(double) {}

    /// Called in place of `onReleased`: fly off, fade, and then leave the display.
    virtual void playDeathSweepAway() {}
};

}  // namespace brannoc::battle
