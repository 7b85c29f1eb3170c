#pragma once

#include <string_view>

#include "battle/model/WeaponProperties.h"
#include "battle/util/BattleLog.h"

namespace brannoc::battle {

class BulletController;
class IShooterController;
class ShieldController;
struct ShieldContact;

/// A bullet's tick, as far as it has to be remembered after the move.
struct BulletStep {
    FieldPoint from;
    FieldPoint velocityBefore;
    double angleBefore = 0;
    bool wasInTerrain = false;
    bool isInTerrain = false;
};

/// The bullet manager's lines of the room log. Each writes nothing unless its kind of line is being kept.
class BulletTrace {
public:
    explicit BulletTrace(BattleLog& log) : _log(log) {}

    /// Whether the lines of each tick's flow are being kept.
    bool isFlowActive() const { return _log.isFlowActive(); }

    /// Also gives the bullet its number.
    void bulletAdd(BulletController& bullet);
    void bulletStep(const BulletController& bullet, const BulletStep& step);
    void decision(const BulletController& bullet, std::string_view action);
    void shieldState(const ShieldController& shield, int index);

    void terrainCollision(const BulletController& bullet, std::string_view method);
    void unitBeforeShield(const BulletController& bullet, const IShooterController& unit);
    void unitCollision(const BulletController& bullet, IShooterController& unit, bool handlesCollision);
    void sweptShieldCollision(const BulletController& bullet, const ShieldContact& contact, int version,
                              std::string_view reason);
    void pointShieldCollision(const BulletController& bullet, const ShieldController& shield, int index);
    void bulletCollision(const BulletController& bullet, const BulletController& other);
    void boundCollision(const BulletController& bullet, const BulletStep& step, int scaleX);

    // These two are kept outside the shooting-flow trace too.
    void bulletRemove(const BulletController& bullet, const BulletStep& step, std::string_view reason);
    void triggerWeaponDispatch(const BulletController& bullet);

private:
    LogLine bulletLine(std::string_view record, const BulletController& bullet) const;
    LogLine collisionLine(const BulletController& bullet, std::string_view kind) const;

    BattleLog& _log;
};

}  // namespace brannoc::battle
