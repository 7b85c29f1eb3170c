#pragma once

#include <string_view>

#include "battle/interfaces/IEntityView.h"
#include "battle/model/TankModel.h"

namespace brannoc::battle {

/// What a tank's view is built from.
struct TankViewSetup {
    int playerID = 0;
    std::string playerName;
    std::shared_ptr<const TankScheme> scheme;
    int healthMultiplier = 1;
    bool isTeammate = false;    ///< of the local player, whose own tank is one too
    bool inControl = false;     ///< the local player's: it has the aim circle and the marker
    bool isAtTheRight = false;  ///< it faces left
};

struct StealthLook {
    bool vanished = false;
    double alpha = 1;
    bool animate = false;
    bool playCue = false;
    FieldPoint homingOffset;
};

/// The drawing of one tank. The simulation times a death itself, so the view reports nothing back.
class ITankView : public IEntityView {
public:
    /// Once a tick, dead or alive.
    virtual void onTick() {}
    /// Jump to a checkpoint: show this state at once, and drop whatever was playing or waiting to.
    virtual void restoreReplayPose(const TankModel&) {}

    virtual void showAt(FieldPoint /*position*/) {}
    /// Ease toward it.
    virtual void showPosture(const TankPosture&) {}
    /// It drove a step: raise dust.
    virtual void onMove() {}
    virtual void playKnockbackStartJelly() {}
    virtual void playKnockbackLandJelly() {}

    /// At once.
    virtual void showAimAngle(double) {}
    /// Over the next frames.
    virtual void turnAimToward(double) {}
    virtual void showAimPower(double) {}
    virtual void rotateAimWithin(const AimRotation&) {}
    virtual void finishTimedAimRotation() {}
    virtual void beginBotAimPresentation(const BotAimWindow&) {}
    virtual void settleBotAimPresentation() {}
    virtual void stopBotAimPresentation() {}

    virtual void showSelectedWeapon(std::string_view /*weaponID*/, int /*level*/, bool /*holdVisible*/) {}
    virtual void hideSelectedWeapon() {}
    virtual void recoil(std::string_view /*weaponID*/) {}

    /// Rounded up.
    virtual void showHealth(int) {}
    virtual void showHealthChange(double) {}
    /// True starts the shake, the shrinking and the tombstone; false brings the tank back.
    virtual void showDead(bool) {}
    /// A wreck lies directly above the ground decorations.
    virtual void moveBehindTerrain() {}

    virtual void previewHero(double /*delaySeconds*/) {}
    virtual void previewHeroEnergyGain(int /*energyDelta*/) {}
    virtual void previewIceDamage(double /*damage*/, double /*healthBefore*/) {}
    virtual void applyStealthVisual(const StealthLook&) {}
    virtual void showFrozen(bool) {}
    virtual void showAimScrambled(bool) {}
};

}  // namespace brannoc::battle
