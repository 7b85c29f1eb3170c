/*
 * Plays a battle without a presenter, one state at a time, and returns what happened as plain
 * records. A turn goes through `beginMoving`, `beginAiming`, `planShots`, `resolveShooting` and
 * `beginScoring`, with the setters in between. The object is its own world's listener: impacts,
 * collisions and damage gather in `_outcome` until a method hands it over and leaves it empty.
 * Positions, aims and health are rounded to float on the way in, so that the simulation works with
 * the values a message would carry.
 */
#include "battle/controller/HeadlessBattle.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/controller/BattleCheckpoint.h"
#include "battle/controller/BulletController.h"
#include "battle/controller/Craters.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/manager/Damage.h"
#include "battle/manager/TankMotion.h"
#include "battle/manager/Targeting.h"
#include "battle/util/BattleError.h"

namespace brannoc::battle {
namespace {

/// The draw that leaves an aim as it is.
constexpr double NO_SCATTER = 0.5;

Aim aimOnWire(Aim aim) {
    return {asOnWire(aim.angle), asOnWire(aim.power)};
}

BattleSetup setupOnWire(BattleSetup setup) {
    for (auto& [id, tank] : setup.tanks) {
        tank.x = asOnWire(tank.x);
        tank.aim = aimOnWire(tank.aim);
    }
    return setup;
}

}  // namespace

double asOnWire(double value) {
    // Written as a negated comparison so that NaN fails it too, along with infinities and numbers
    // too large for a float. A usable 0.1 comes back as roughly 0.1000000015.
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        throw BattleError(concat("Not a usable number: ", value));
    return static_cast<float>(value);
}

// The world is built from the other two members, so they have to be declared before it. Keeping
// the rounded setup lets `tryShot` build a second battle from the same numbers.
HeadlessBattle::HeadlessBattle(std::shared_ptr<const GameConfig> config, BattleSetup setup)
    : _config(std::move(config)),
      _setup(setupOnWire(std::move(setup))),
      _world({.config = _config, .listener = this}, _setup) {}

HeadlessBattle::~HeadlessBattle() = default;

TankController& HeadlessBattle::tank(int playerID) {
    TankController* tank = _world.units().getTankByID(playerID);
    if (!tank)
        throw BattleError(concat("No tank for player ", playerID));
    return *tank;
}

std::vector<int> HeadlessBattle::livingTeams() {
    std::set<int> teams;
    for (const TankController* tank : _world.units().tanks())
        teams.insert(tank->teamID());
    // The set makes the teams unique and ascending, however many tanks each still has.
    return {teams.begin(), teams.end()};
}

void HeadlessBattle::enter(BattleState state) {
    _world.destroyAllWeaponElements();
    _world.setBattleState(state);
}

void HeadlessBattle::beginMoving(int turn) {
    // `beginScoring` reports the dead from this index on, so the count is taken before the turn
    // can kill anyone. With two dead now and three at scoring, only the entry at index 2 is new.
    _numDeadAtTurnStart = _world.units().deadTanks().size();
    _world.setBattleTurn(turn);
    enter(BattleState::Moving);
    for (const TankController* tank : _world.units().allTanks())
        setWeapon(tank->battleID(), {NO_WEAPON_ID});
    _world.heroes().proceedHeroesMoveAction(turn);
}

void HeadlessBattle::beginAiming() {
    enter(BattleState::Aiming);
    _world.units().setFrozenTankIDs({});
    _world.heroes().proceedHeroesAimAction();
}

void HeadlessBattle::place(int playerID, double x) {
    _world.units().forceSetLocation(tank(playerID).battleID(), clampToBattlefieldLimits(asOnWire(x)));
}

// Drives tick by tick until the target, the time or the tick limit is reached, and returns the sum
// of what the motion reports for each tick.
double HeadlessBattle::drive(int playerID, double targetX, double seconds) {
    TankController& driven = tank(playerID);
    driven.setTargetX(clampToBattlefieldLimits(asOnWire(targetX)));
    double budget = 0;
    for (int tick = 0; tick < MAX_PHASE_TICKS && seconds > 0 && driven.x() != driven.targetX(); ++tick) {
        // The last tick gets only the time that remains: with a frame of 0.02, a drive of 0.05
        // seconds takes steps of about 0.02, 0.02 and 0.01.
        budget += _world.motion().drive(driven, std::min(seconds, DEFAULT_FRAME_DT));
        seconds -= DEFAULT_FRAME_DT;
    }
    // Rounds the stopping place as well, since driving leaves a full double.
    place(playerID, driven.x());
    return budget;
}

void HeadlessBattle::setAim(int playerID, Aim aim) {
    aim = aimOnWire(aim);
    tank(playerID).setAimAngle(aim.angle);
    tank(playerID).setAimPower(aim.power);
}

void HeadlessBattle::setWeapon(int playerID, const WeaponChoice& weapon) {
    _world.sync().forceUpdateWeapons({{tank(playerID).battleID(), weapon}});
}

void HeadlessBattle::setShot(int playerID, const Shot& shot) {
    setAim(playerID, shot.aim);
    setWeapon(playerID, shot.weapon);
}

void HeadlessBattle::setHealth(int playerID, double health) {
    TankController& hurt = tank(playerID);
    hurt.clearPendingHeroReviveAfterDeath();
    hurt.setHealth(asOnWire(health));
    // This takes the tank out of the living, so a caller must not be looping over that list
    // itself.
    if (hurt.isDestroyed())
        _world.units().moveToDead(hurt);
}

ShotPlan HeadlessBattle::planShots() {
    // Turrets have to aim first, because the plan below takes a copy of their aims. Tanks need
    // none in the plan: they fire with the aim stored by `setAim`.
    takeAimActionForTurrets(_world.units());
    ShotPlan plan = _world.shooting().takeDefaultPlan();
    for (ShotPlanEntry& entry : plan) {
        if (entry.isTurret)
            entry.turretAim = aimOnWire(_world.units().getTurretByID(entry.battleID)->aim());
    }
    return plan;
}

void HeadlessBattle::startPhase(const std::vector<double>& randoms, const ShotPlan& plan) {
    // Entering clears all weapon elements, so it must come before the firing or it would wipe out
    // the new shots.
    enter(BattleState::Shooting);
    _world.shooting().fireShotPlan(std::make_shared<SyncedRandoms>(randoms), _world.context().turn().battleTurnNum,
                                   plan);
}

ShootingOutcome HeadlessBattle::runPhase() {
    _outcome = {};
    for (; _world.shooting().isShooting() && _outcome.ticks < MAX_PHASE_TICKS; ++_outcome.ticks)
        _world.update();
    // Read before the clean-up, which ends the phase in any case and would make a phase cut off at
    // the tick limit look complete.
    _outcome.isComplete = !_world.shooting().isShooting();

    // A client's world goes on ticking while it waits, which settles everything on the last crater.
    _world.destroyAllWeaponElements();
    for (TankController* tank : _world.units().allTanks()) {
        tank->clearKnockback();
        place(tank->battleID(), tank->x());
    }
    _world.update();
    return std::exchange(_outcome, {});
}

ShootingOutcome HeadlessBattle::resolveShooting(const std::vector<double>& randoms, const ShotPlan& plan) {
    startPhase(randoms, plan);
    _world.heroes().proceedHeroesShootAction(_world.context().turn().battleTurnNum);
    return runPhase();
}

ShootingOutcome HeadlessBattle::explodeMinesUnderTanks() {
    MineManager& mines = _world.mines();
    // The triggers are predictions and may be stale here. Inside the loop `explodeMines` refreshes
    // them itself, after the tanks have settled.
    mines.refreshPredictedTriggers(_world.units().tanks());
    // A tank may drop into the crater, and onto the next mine.
    for (auto ids = mines.getTriggeredMines(); !ids.empty(); ids = mines.getTriggeredMines())
        _world.craters().explodeMines(ids);
    return std::exchange(_outcome, {});
}

ScoringOutcome HeadlessBattle::beginScoring() {
    TankManager& units = _world.units();
    ScoringOutcome outcome;
    enter(BattleState::Scoring);
    // A copy, since `setHealth` may move tanks out of the list during the loop.
    for (TankController* tank : std::vector(units.tanks())) {
        double health = tank->predictedHealth();
        // Must be asked before `setHealth`, which clears the pending revival. A tank predicted at
        // -5 whose hero revives with 30 goes on with 30 and is listed as revived; without the hero
        // it joins the dead.
        if (health <= 0 && tank->canBeRevivedByHero()) {
            health = tank->hero().reviveHealth;
            units.revive(*tank);
            outcome.revivedIds.push_back(tank->battleID());
        }
        setHealth(tank->battleID(), health);
    }
    applyTurretHealthChanges(units);
    _world.heroes().proceedHeroesScoreAction(_world.context().turn().battleTurnNum);

    for (auto i = _numDeadAtTurnStart; i < units.deadTanks().size(); ++i)
        outcome.killedIds.push_back(units.deadTanks()[i]->battleID());
    outcome.frozenIds = units.getFrozenTankIDs();
    return outcome;
}

// Tries a shot in a second battle, so this one stays as it is. That battle is built on first use,
// then kept, and each try overwrites its state with a fresh checkpoint. Between phases only, as no
// checkpoint can be taken during one.
ShootingOutcome HeadlessBattle::tryShot(int playerID, const Shot& shot, std::optional<double> fromX) {
    if (!_scratch)
        _scratch = std::make_unique<HeadlessBattle>(_config, _setup);
    _scratch->_world.restoreReplayState(_world.captureReplayState());
    if (fromX)
        _scratch->place(playerID, *fromX);
    _scratch->setShot(playerID, shot);
    // Only this tank fires, and the heroes' shooting action is left out, unlike in
    // `resolveShooting`.
    _scratch->startPhase({NO_SCATTER}, {{.battleID = playerID}});
    return _scratch->runPhase();
}

void HeadlessBattle::onImpact(const BulletController& bullet) {
    _outcome.impacts.push_back({bullet.ownerID(), bullet.weaponID(), bullet.position()});
}

void HeadlessBattle::onCollision(const BulletController& bullet) {
    _outcome.collidedIds.push_back(bullet.ownerID());
}

void HeadlessBattle::onDamage(int playerID, const IShooterController& unit, double damage) {
    // Turrets are hit through the same interface, so the cast records whether the unit was a tank.
    _outcome.damages.push_back(
        {playerID, unit.battleID(), unit.teamID(), dynamic_cast<const TankController*>(&unit) != nullptr, damage});
}

}  // namespace brannoc::battle
