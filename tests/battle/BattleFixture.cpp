/*
 * Builds a battle whose views write what they are shown as text lines, and drives it step by step
 * for a test. The world asks the Spectator for views, and the views made here hold a reference
 * back to it and append to its one `seen` list, so lines from different views stand in the order
 * they happened. `start` must come before any helper that reaches `world()`, which has nothing to
 * return until then or after `leave`. The fixture updates the world only in `tick`, which `settle`
 * repeats.
 */
#include "battle/BattleFixture.h"

#include "battle/controller/HeroDirector.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/BulletManager.h"

namespace brannoc::battle {
namespace {

// Wraps any view interface: construction raises `numViews` and `onReleased` lowers it, so the
// count is of views made and not yet released. The spectator must outlive the view, which keeps
// only a reference.
template <class View>
class SeenView : public View {
public:
    SeenView(Spectator& spectator, std::string name) : _spectator(spectator), _name(std::move(name)) {
        ++_spectator.numViews;
    }

    void onReleased() override { --_spectator.numViews; }

protected:
    void note(const auto&... what) { _spectator.seen.push_back(concat(_name, " ", what...)); }

private:
    Spectator& _spectator;
    std::string _name;
};

struct SeenTank : SeenView<ITankView> {
    using SeenView::SeenView;
    void showDead(bool dead) override { note(dead ? "dead" : "revived"); }
    void previewHero(double delay) override { note("hero after ", delay); }
    void previewHeroEnergyGain(int delta) override { note("gains ", delta); }
    void previewIceDamage(double damage, double healthBefore) override { note("iced ", damage, " of ", healthBefore); }
    void applyStealthVisual(const StealthLook& look) override {
        note("alpha ", look.alpha, look.playCue ? " with cue" : "");
    }
};

struct SeenTurret : SeenView<ITurretView> {
    using SeenView::SeenView;
    void playDeathSweepAway() override { note("sweeps away"); }
};

struct SeenShrapnel : SeenView<IBulletView> {
    using SeenView::SeenView;
    void showInFlight(bool flies) override { note(flies ? "flies" : "rests"); }
};

struct SeenTracer : SeenView<ITracerView> {
    using SeenView::SeenView;
    void setShown(bool shown) override { note(shown ? "shown" : "hidden"); }
    void showTracer() override { note("drawn"); }
};

}  // namespace

// Matches whole lines: "tank2 gains 5" is not found by "tank2 gains".
int Spectator::count(std::string_view line) const {
    return static_cast<int>(std::count(seen.begin(), seen.end(), line));
}

std::shared_ptr<ITankView> Spectator::makeTankView(const TankViewSetup& setup) {
    return std::make_shared<SeenTank>(*this, concat("tank", setup.playerID));
}

// Turrets share one name, so their lines do not tell two of them apart.
std::shared_ptr<ITurretView> Spectator::makeTurretView(const TurretScheme&, bool) {
    return std::make_shared<SeenTurret>(*this, "turret");
}

// The plain SeenView writes no lines, so a mine shows here only in `numViews`.
std::shared_ptr<IMineView> Spectator::makeMineView(const MineModel&) {
    return std::make_shared<SeenView<IMineView>>(*this, "mine");
}

std::shared_ptr<IBulletView> Spectator::makeShrapnelView() {
    return std::make_shared<SeenShrapnel>(*this, "shrapnel");
}

std::shared_ptr<IBulletView> Spectator::makeBulletView(const WeaponElementPropBullet&, FieldPoint, double) {
    return std::make_shared<SeenView<IBulletView>>(*this, "bullet");
}

std::shared_ptr<ITracerView> Spectator::makeTracer(const TankManager&, const TerrainModel&) {
    return std::make_shared<SeenTracer>(*this, "tracer");
}

void Spectator::addUnitExplosion(FieldPoint position, UnitExplosionSize) {
    seen.push_back(concat("blast at ", position.x));
}

void BattleFixture::start() {
    // The old world goes before the lists are cleared, so nothing it writes while ending stays,
    // while lines from building the new one do. `roomLog` and `numViews` carry over.
    leave();
    spectator.seen.clear();
    spectator.impacts.clear();
    _world = std::make_unique<BattleController>(BattleEnvironment{data.build(), 1, &spectator, &spectator, &spectator},
                                                setup);
}

TankController& BattleFixture::tank(int playerID) {
    return *world().units().getTankByID(playerID);
}

// Skips the shooting phase and hands the bullet straight to the manager. The owner must be a tank
// in the battle, since the bullet takes its team.
std::shared_ptr<BulletController> BattleFixture::inject(const std::string& weaponID, FieldPoint position, double angle,
                                                        double speed, int ownerID) {
    Weapon weapon;
    world().context().config().setWeaponProp(weapon, {weaponID}, WeaponList::Weapons);
    auto bullet = std::make_shared<BulletController>(
        Launch{position, angle, speed, ownerID, tank(ownerID).teamID(), weaponID, 1}, weapon.bullet, nullptr);
    world().bullets().onFireBullet(bullet);
    return bullet;
}

void BattleFixture::arm(int playerID, const std::string& weaponID, Aim aim) {
    world().sync().forceUpdateWeapons({{playerID, {weaponID}}});
    tank(playerID).setAimAngle(aim.angle);
    tank(playerID).setAimPower(aim.power);
}

void BattleFixture::fire(const ShotPlan& plan, std::vector<double> randoms, int turn) {
    world().destroyAllWeaponElements();
    world().setBattleState(BattleState::Shooting);
    world().shooting().fireShotPlan(std::make_shared<SyncedRandoms>(std::move(randoms)), turn, plan);
    world().heroes().proceedHeroesShootAction(turn);
}

void BattleFixture::tick(int ticks) {
    while (ticks-- > 0)
        world().update();
}

// Ticks at least once, then until the simulation is complete: done after the third tick, it gives
// 3. Reaching 5000 fails the test without ending it, even if that last tick completed the
// shooting.
int BattleFixture::settle() {
    constexpr int PATIENCE = 5000;
    int ticks = 0;
    do {
        tick();
    } while (++ticks < PATIENCE && !world().shooting().isShootingSimulationComplete());
    EXPECT_LT(ticks, PATIENCE);
    return ticks;
}

double BattleFixture::groundAt(double x) {
    return world().terrain().model().surfaceAt(x).lineY;
}

}  // namespace brannoc::battle
