#pragma once

#include <string_view>

#include "battle/model/Battlefield.h"

namespace brannoc::battle {

class BulletController;
class IShooterController;

/// What a battle tells its owner. The calls come from inside `BattleController::update`.
class IBattleListener {
public:
    virtual ~IBattleListener() = default;

    /// The shooting phase is over. It is the last thing that its tick does, so the listener may move the battle on.
    virtual void onAllExploded() {}
    /// The last bot that was sent somewhere has arrived.
    virtual void onBotsStoppedMoving() {}
    /// A tank fired an element of its first volley.
    virtual void onBaseShot(int /*playerID*/, std::string_view /*weaponID*/, int /*turn*/) {}
    /// A bullet exploded, planted its mine or was swallowed, where it now is.
    virtual void onImpact(const BulletController&) {}
    /// A shield swallowed a bullet, where the bullet now is; its `onImpact` follows.
    virtual void onShielded(const BulletController&) {}
    /// A bullet left the field through one of its sides, at that point, and is gone.
    virtual void onLeftField(const BulletController&, FieldPoint /*at*/) {}
    /// A bullet met one of another team in the air; raised for each of the two, before either reacts.
    virtual void onCollision(const BulletController&) {}
    /// A player's bullet or mine hurt a unit. Healing is negative damage.
    virtual void onDamage(int /*playerID*/, const IShooterController&, double /*damage*/) {}
};

}  // namespace brannoc::battle
