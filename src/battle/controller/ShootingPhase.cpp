/*
 * Runs the firing part of a turn: it queues the weapons, fires their volleys tick by tick and
 * reports when everything has come to rest. A phase starts either from a given plan, queued at
 * once, or with a countdown after which the default plan is built. In each tick beginTick may fill
 * the queue, fireWeapons launches what is due and endTick checks for completion. All launches draw
 * from one shared list of random numbers, so the order of the queue is part of the result.
 */
#include "battle/controller/ShootingPhase.h"

#include <algorithm>
#include <tuple>

#include "battle/config/GameConfig.h"
#include "battle/controller/BattleContext.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/ShootingLog.h"
#include "battle/controller/TracerControl.h"
#include "battle/controller/WeaponLauncher.h"
#include "battle/manager/BulletManager.h"
#include "battle/manager/Damage.h"
#include "battle/manager/TankManager.h"
#include "battle/manager/Targeting.h"

namespace brannoc::battle {
namespace {

constexpr int START_DELAY_TICKS = 30;

// Orders by weapon id, then owner, then turret: of two weapons with the same id, owner 2 comes
// before owner 5.
bool queuesBefore(const Weapon& a, const Weapon& b) {
    return std::tie(a.id, a.ownerID, a.turretID) < std::tie(b.id, b.ownerID, b.turretID);
}

template <class Unit>
std::shared_ptr<Weapon> weaponOf(Unit& unit) {
    // The pointer aims at the weapon inside the unit but shares ownership of the unit, so a queued
    // weapon keeps its tank or turret alive.
    return {unit.shared_from_this(), &unit.weapon()};
}

}  // namespace

void ShootingPhase::fireShotPlan(std::shared_ptr<SyncedRandoms> randoms, int turn, const ShotPlan& plan) {
    begin("fireShotPlan", std::move(randoms), turn);
    // With the countdown at zero, beginTick will not add the default plan on top of this one. The
    // clearing follows `begin`, so nothing queued earlier or during it survives.
    _startDelayTicks = 0;
    _weaponsToFire.clear();
    _delayedWeaponsToAdd.clear();
    queuePlan(plan);
}

void ShootingPhase::fireAll(std::shared_ptr<SyncedRandoms> randoms, int turn) {
    begin("fireAll", std::move(randoms), turn);
    _startDelayTicks = START_DELAY_TICKS;
}

void ShootingPhase::begin(std::string_view how, std::shared_ptr<SyncedRandoms> randoms, int turn) {
    BattleContext& context = _battle.context();
    _randoms = std::move(randoms);
    _isShooting = true;
    context.turn().shootingTurnNum = turn;
    ShootingLog::beginPhase(context.log(), how, turn, _randoms.get());

    // Turrets aim here, before the plan is queued, so a turretAim in the plan overrides this aim.
    takeAimActionForTurrets(_battle.units());
    decreaseTurretHealths(_battle.units());
    for (TankController* tank : _battle.units().tanks())
        tank->showSelectedWeapon(tank->weapon().id, tank->weapon().level, true);
    context.presenter().playSound("sfx_gui_component_equip");
    _battle.tracer().clear();
}

ShotPlan ShootingPhase::takeDefaultPlan() {
    std::vector<const Weapon*> weapons;
    for (const auto& turret : _battle.units().turrets()) {
        // The flag is cleared as it is read, so a turret sits out one default plan and joins the
        // next.
        if (!std::exchange(turret->weapon().skipNextTurretAutoAdd, false))
            weapons.push_back(&turret->weapon());
    }
    for (const TankController* tank : _battle.units().tanks())
        weapons.push_back(&tank->weapon());
    // Sorted so that the plan does not depend on the order of the unit lists, which would change
    // who gets which random numbers.
    std::sort(weapons.begin(), weapons.end(), [](const Weapon* a, const Weapon* b) { return queuesBefore(*a, *b); });

    ShotPlan plan;
    for (const Weapon* weapon : weapons) {
        plan.push_back({weapon->isTurretWeapon(), weapon->isTurretWeapon() ? weapon->turretID : weapon->ownerID});
    }
    return plan;
}

void ShootingPhase::queuePlan(const ShotPlan& plan) {
    for (const ShotPlanEntry& entry : plan) {
        // An entry whose tank or turret no longer exists gives null and is passed over.
        if (auto weapon = resolveShotPlanWeapon(entry)) {
            weapon->prepareForFire();
            _weaponsToFire.push_back(std::move(weapon));
        }
    }
    _battle.bullets().beginShootingPhase();
}

std::shared_ptr<Weapon> ShootingPhase::resolveShotPlanWeapon(const ShotPlanEntry& entry) const {
    if (!entry.isTurret) {
        TankController* tank = _battle.units().getTankByID(entry.battleID);
        return tank ? weaponOf(*tank) : nullptr;
    }
    TurretController* turret = _battle.units().getTurretByID(entry.battleID);
    if (!turret)
        return nullptr;
    if (entry.turretAim)
        turret->setAim(*entry.turretAim);
    return weaponOf(*turret);
}

void ShootingPhase::addWeapons() {
    queuePlan(takeDefaultPlan());
    Queue heroWeapons = std::exchange(_delayedWeaponsToAdd, {});
    // The stable sort leaves equal weapons in the order they arrived. They go behind the default
    // plan and, as fireWeapons works from the back, get their turn before it.
    std::stable_sort(heroWeapons.begin(), heroWeapons.end(),
                     [](const auto& a, const auto& b) { return queuesBefore(*a, *b); });
    _weaponsToFire.insert(_weaponsToFire.end(), heroWeapons.begin(), heroWeapons.end());
}

// Knockback counts too: a tank still being thrown keeps the phase open after the last bullet is
// gone.
bool ShootingPhase::isShootingSimulationComplete() const {
    return hasNothingQueued() && _battle.bullets().bulletCount() == 0 && !_battle.units().hasActiveKnockback();
}

double ShootingPhase::consumeRandomNumber() {
    ShootingLog::draw(_battle.context().log(), _randoms.get());
    return _randoms ? _randoms->draw() : 0;
}

std::shared_ptr<Weapon> ShootingPhase::createTriggerWeapon(int ownerID, const WeaponChoice& choice,
                                                           const WeaponTrigger& trigger) const {
    // A weapon of its own, not one inside a unit, so the queue's pointer is what keeps it alive.
    auto weapon = std::make_shared<Weapon>();
    _battle.context().config().setWeaponProp(*weapon, choice, WeaponList::TriggerWeapons);
    weapon->ownerID = ownerID;
    weapon->trigger = trigger;
    weapon->prepareForFire();
    return weapon;
}

void ShootingPhase::addTriggerWeapon(int ownerID, const WeaponChoice& weapon, const WeaponTrigger& trigger) {
    _weaponsToFire.push_back(createTriggerWeapon(ownerID, weapon, trigger));
    ShootingLog::triggerWeaponQueued(_battle.context().log(), *_weaponsToFire.back(), _weaponsToFire.size());
}

void ShootingPhase::queueTriggerWeaponForDelayedAdd(int ownerID, const WeaponChoice& weapon,
                                                    const WeaponTrigger& trigger) {
    // Zero means that no countdown is running. During one, the weapon is held back for addWeapons
    // to sort in with the others.
    if (_startDelayTicks == 0)
        return addTriggerWeapon(ownerID, weapon, trigger);
    _delayedWeaponsToAdd.push_back(createTriggerWeapon(ownerID, weapon, trigger));
}

void ShootingPhase::addTurretWeapon(TurretController& turret) {
    _weaponsToFire.push_back(weaponOf(turret));
}

void ShootingPhase::removeQueuedTurretWeaponsByBattleID(int turretBattleID) {
    std::erase_if(_weaponsToFire, [&](const auto& weapon) { return weapon->turretID == turretBattleID; });
}

void ShootingPhase::beginTick() {
    // From 30, the first call leaves 29 and the thirtieth reaches 0 and fills the queue. At 0 the
    // first test fails, so this happens once.
    if (_startDelayTicks > 0 && --_startDelayTicks == 0)
        addWeapons();
    ShootingLog::beginTick(_battle.context().log(), _weaponsToFire.size(), _battle.bullets().bulletCount());
}

void ShootingPhase::fireWeapons() {
    ShootingLog::unitsAndWeapons(_battle.context().log(), _battle.units(), _weaponsToFire);
    // Going backwards, an erase shifts only weapons already handled, and a weapon appended during
    // the loop waits for the next tick. A queue of A, B, C fires C first.
    for (auto i = std::ssize(_weaponsToFire) - 1; i >= 0; --i) {
        const bool isSpent = fireDueVolley(*_weaponsToFire[i]);
        if (isSpent)
            _weaponsToFire.erase(_weaponsToFire.begin() + i);
    }
}

/// True when the weapon has fired its last.
bool ShootingPhase::fireDueVolley(Weapon& weapon) {
    if (weapon.family != WeaponFamily::Shooter) {
        launch(weapon);
        return true;
    }
    // The first volley ignores the delay. With numFires 3 and delayBetweenFires 10, volleys leave
    // on ticks 1, 11 and 21, since the tenth decrement is the one that reaches 0.
    if (weapon.currentNumFires > 0 && --weapon.currentFireDelay > 0)
        return false;

    for (int i = 0; i < weapon.behaviour.numElementsPerFire; ++i)
        launch(weapon);
    weapon.currentFireDelay = weapon.behaviour.delayBetweenFires;
    if (++weapon.currentNumFires < weapon.behaviour.numFires)
        return false;
    // The weapon may belong to a unit that fires it again in a later phase, where a leftover count
    // would make its first volley wait.
    weapon.currentNumFires = 0;
    return true;
}

void ShootingPhase::launch(const Weapon& weapon) {
    BattleContext& context = _battle.context();
    const bool isBaseWeapon = !weapon.isTurretWeapon() && !weapon.isTriggeredWeapon() && weapon.id != UNKNOWN_WEAPON_ID;
    if (isBaseWeapon && weapon.currentNumFires == 0) {
        context.listener().onBaseShot(weapon.ownerID, weapon.id, context.turn().shootingTurnNum);
    }
    // Both are drawn even for an element that never flies, so that everybody's list stays in step.
    const double angleDraw = consumeRandomNumber();
    // Two separate statements fix the order, angle before speed; as arguments of one call they
    // could be evaluated either way round.
    const double speedDraw = consumeRandomNumber();
    WeaponLauncher(_battle, weapon, angleDraw, speedDraw).fire();
}

void ShootingPhase::endTick(bool hasAllExploded) {
    if (!_isShooting)
        return;
    BattleContext& context = _battle.context();
    ShootingLog::endTick(context.log(), _weaponsToFire.size(), _battle.bullets().bulletCount(), hasAllExploded);
    if (!isShootingSimulationComplete())
        return;
    ShootingLog::endPhase(context.log());
    // Cleared before the listener is told, so that a new phase started from the callback is not
    // switched off again.
    _isShooting = false;
    context.listener().onAllExploded();
}

// Ends the phase without onAllExploded; with `_isShooting` off, a later endTick returns before it
// could report completion.
void ShootingPhase::cancel() {
    _isShooting = false;
    _startDelayTicks = 0;
    _weaponsToFire.clear();
    _delayedWeaponsToAdd.clear();
    _battle.context().log().endShootingFlow();
}

}  // namespace brannoc::battle
