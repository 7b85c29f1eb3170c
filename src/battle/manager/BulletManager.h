#pragma once

#include <memory>
#include <vector>

#include "battle/controller/BulletController.h"
#include "battle/manager/BulletReactions.h"
#include "battle/manager/BulletTrace.h"
#include "battle/manager/ShieldSet.h"

namespace brannoc::battle {

class BattleContext;

/// Moves the bullets and the shields, and finds what each bullet touches. The order of the walk and of the tests
/// decides who is hit, so it is part of the rules.
class BulletManager {
public:
    BulletManager(const TankManager& units, IBulletListener& listener);

    /// In the order in which they were fired.
    const std::vector<std::shared_ptr<BulletController>>& bullets() const { return _bullets; }
    std::size_t bulletCount() const { return _bullets.size(); }
    std::size_t shieldCount() const { return _shields.list().size(); }
    /// The newest bullet of another team that is no beam, or null.
    const BulletController* getFirstEnemyHomingTargetBullet(int teamID) const;

    void onFireBullet(std::shared_ptr<BulletController> bullet);
    void onInitShield(std::unique_ptr<ShieldController> shield);
    /// Firing has started, whether or not anything flies.
    void beginShootingPhase() { _hasFireStarted = true; }

    /// One tick. True on the first that ends without bullets after firing has started.
    bool update();
    void destroyAll();

private:
    void stepBullet(std::size_t index);
    BulletStep move(BulletController& bullet);
    void removeOffField(BulletController& bullet, const BulletStep& step, std::string_view side);
    void hitSide(BulletController& bullet, const BulletStep& step, int scaleX);
    bool resolveShieldStep(BulletController& bullet, FieldPoint start, FieldPoint end, std::string_view reason);
    double terrainTime(const BulletController& bullet, FieldPoint start, FieldPoint end) const;
    bool tryHandleShieldHit(BulletController& bullet);
    bool tryHandleUnitHit(BulletController& bullet, bool countsIgnoredHits);
    bool tryHandleBulletHit(std::size_t index);
    std::size_t removeDestroyed();

    BattleContext& _context;
    const TankManager& _units;
    IBulletListener& _listener;
    std::vector<std::shared_ptr<BulletController>> _bullets;
    ShieldSet _shields;
    BulletTrace _trace;
    BulletReactions _reactions;
    bool _hasFireStarted = false;
};

}  // namespace brannoc::battle
