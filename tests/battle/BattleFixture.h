#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/ToyData.h"
#include "battle/controller/BattleContext.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/BulletController.h"
#include "battle/interfaces/IBattleLog.h"
#include "battle/manager/TankManager.h"
#include "battle/util/BattleError.h"

namespace brannoc::battle {

/// Stands in for a client: it gives views, and writes down what it is shown as short lines such as "tank2 dead".
class Spectator : public IBattlePresenter, public IBattleListener, public IBattleLog {
public:
    std::vector<std::string> seen;
    std::vector<FieldPoint> impacts;
    std::vector<std::string> roomLog;
    bool keepsRoomLog = false;
    int numViews = 0;

    int count(std::string_view line) const;

    std::shared_ptr<ITankView> makeTankView(const TankViewSetup& setup) override;
    std::shared_ptr<ITurretView> makeTurretView(const TurretScheme&, bool) override;
    std::shared_ptr<IMineView> makeMineView(const MineModel&) override;
    std::shared_ptr<IBulletView> makeShrapnelView() override;
    std::shared_ptr<IBulletView> makeBulletView(const WeaponElementPropBullet&, FieldPoint, double) override;
    std::shared_ptr<ITracerView> makeTracer(const TankManager&, const TerrainModel&) override;
    void addUnitExplosion(FieldPoint position, UnitExplosionSize) override;
    void addShieldDestruction(const WeaponElementPropShield&, const ShieldModel&) override {
        seen.push_back("shield breaks");
    }
    void onBulletHitBound(FieldPoint, int scaleX) override { seen.push_back(concat("side ", scaleX)); }
    void playSound(std::string_view name) override { seen.emplace_back(name); }
    double cosmeticRandom() override { return 0.3; }

    void onAllExploded() override { seen.push_back("all exploded"); }
    void onBotsStoppedMoving() override { seen.push_back("bots stopped"); }
    void onImpact(const BulletController& bullet) override { impacts.push_back(bullet.position()); }
    void onLeftField(const BulletController&, FieldPoint at) override { seen.push_back(concat("gone at ", at.x)); }
    void onCollision(const BulletController&) override { seen.push_back("collision"); }

    void print(std::string_view) override {}
    bool shouldLogBattleDetails() const override { return keepsRoomLog; }
    void writeRoomLog(std::string_view line) override { roomLog.emplace_back(line); }
};

/// A toy battle as player 1 sees it. Change `data` and `setup`, then `start`. Unless changed, player 1 stands at x 400
/// and player 2, the enemy, at x 1200.
class BattleFixture : public testing::Test {
protected:
    /// Builds the world afresh.
    void start();
    BattleController& world() { return *_world; }
    void leave() { _world.reset(); }
    TankController& tank(int playerID);

    /// Puts a weapon's bullet into the air, as player 1's unless told otherwise.
    std::shared_ptr<BulletController> inject(const std::string& weaponID, FieldPoint position, double angle,
                                             double speed, int ownerID = 1);
    void arm(int playerID, const std::string& weaponID, Aim aim);
    /// Enters the shooting state as a scene does.
    void fire(const ShotPlan& plan, std::vector<double> randoms = {0.5}, int turn = 1);
    void tick(int ticks = 1);
    /// Until nothing is queued, flying or thrown. Gives the number of ticks.
    int settle();
    double groundAt(double x);

    ToyData data;
    BattleSetup setup = toySetup({{400}, {1200}});
    Spectator spectator;

private:
    std::unique_ptr<BattleController> _world;
};

/// Matches a call that throws a BattleError with this in its message.
inline auto refusesWith(const std::string& text) {
    return testing::ThrowsMessage<BattleError>(testing::HasSubstr(text));
}

}  // namespace brannoc::battle
