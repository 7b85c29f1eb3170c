/*
 * Keeps the tanks and turrets of a battle, moves them between living and dead, and sets them on
 * the ground. `_roster` owns the tanks, while `_tanks` and `_deadTanks` only point into it, so
 * death and revival move a pointer and the tank itself stays. `_turrets` owns the turrets, which
 * are removed outright. `_ledger` holds the ids and marks that go with them and is saved whole
 * with the replay state. When the ground changes, `finishRefit` sets units on it again and then
 * clears the marks.
 */
#include "battle/manager/TankManager.h"

#include <algorithm>
#include <cmath>

#include "battle/config/GameConfig.h"
#include "battle/controller/BattleContext.h"
#include "battle/interfaces/IUnitListener.h"
#include "battle/model/BattleSetup.h"
#include "battle/model/TerrainModel.h"
#include "battle/util/BattleError.h"
#include "battle/util/IdCounter.h"

namespace brannoc::battle {
namespace {

constexpr double TURRET_START_POWER = 0.5;

/// Turrets stand one pixel inside the limits.
double turretX(double x) {
    // `std::clamp` brings an x outside back to the edge but hands a NaN through unchanged, so the
    // field check comes after it.
    x = std::clamp(x, LEFT_LIMIT_X + 1, RIGHT_LIMIT_X - 1);
    requireOnField(x);
    return x;
}

void buildTurretWeapon(Weapon& weapon, const TurretScheme& scheme, int level, const GameConfig& config) {
    config.setWeaponProp(weapon, {scheme.weaponID, level}, WeaponList::TurretWeapons);
    // Read only after the config has filled in the weapon. A turret thus starts with its full
    // delay still to wait.
    weapon.currentFireDelay = weapon.behaviour.delayBetweenFires;
}

}  // namespace

TankManager::TankManager(BattleContext& context, const TerrainModel& terrain, IUnitListener& listener,
                         const BattleSetup& setup)
    : _context(context), _terrain(terrain), _listener(listener) {
    const std::optional<int> myID = context.myDatabaseID();
    // Without an id of our own the team is -1, which matches no team index, so no tank counts as a
    // teammate.
    const int myTeamID = myID ? BattleModel(setup.teams).getTeamIndexById(*myID) : -1;
    if (myID && myTeamID < 0)
        throw BattleError("Didn't find my id in any team!");

    for (int teamID = 0; teamID < std::ssize(setup.teams); ++teamID) {
        for (const PlayerInfo& player : setup.teams[teamID].playerInfos) {
            const auto tank = setup.tanks.find(player.playerID);
            if (tank == setup.tanks.end())
                throw BattleError(concat("No tank for player ", player.playerID));
            addTank(player, teamID, tank->second, myTeamID);
        }
    }
    if (myID)
        _myTank = getTankByID(*myID);
    // `addTank` gives a tank only its height; this also turns its body with the slope.
    fixAllToSurface();
}

// Checks x before the ground is read there. A health multiplier below 1 counts as 1.
void TankManager::addTank(const PlayerInfo& player, int teamID, const TankSetup& setup, int myTeamID) {
    requireOnField(setup.x);
    const TankViewSetup looks{
        .playerID = player.playerID,
        .playerName = player.playerName,
        .scheme = std::make_shared<const TankScheme>(_context.config().buildTankScheme(setup.parts)),
        .healthMultiplier = std::max(1, player.healthMultiplier),
        .isTeammate = teamID == myTeamID,
        .inControl = player.playerID == _context.myDatabaseID(),
        .isAtTheRight = setup.x > MAX_WIDTH / 2.0,
    };
    const FieldPoint position{setup.x, _terrain.surfaceAt(setup.x).lineY};
    _roster.push_back(
        std::make_shared<TankController>(looks, teamID, position, setup.aim, _context.presenter().makeTankView(looks)));
    // The roster holds the tank through a shared pointer, so this plain pointer stays good when
    // the roster grows.
    _tanks.push_back(_roster.back().get());
}

// A new list, living tanks first, so a caller may move tanks between the two lists while walking
// it.
std::vector<TankController*> TankManager::allTanks() const {
    std::vector<TankController*> all = _tanks;
    all.insert(all.end(), _deadTanks.begin(), _deadTanks.end());
    return all;
}

// Searches the roster and so finds dead tanks too. A miss is logged and gives null.
TankController* TankManager::getTankByID(int battleID) const {
    for (const auto& tank : _roster) {
        if (tank->battleID() == battleID)
            return tank.get();
    }
    _context.log().print(concat("Tank ", battleID, " is not among the ", _tanks.size(), " live or the ",
                                _deadTanks.size(), " dead tanks"));
    return nullptr;
}

TurretController* TankManager::getTurretByID(int battleID) const {
    for (const auto& turret : _turrets) {
        if (turret->battleID() == battleID)
            return turret.get();
    }
    return nullptr;
}

bool TankManager::hasActiveKnockback() const {
    return std::any_of(_tanks.begin(), _tanks.end(), [](const TankController* tank) { return tank->isInKnockback(); });
}

// Returns null for an unknown scheme, before an id is claimed or anything is changed. The health
// comes from the scheme and not from the record.
TurretController* TankManager::addTurret(const TurretRecord& record, int battleID) {
    std::optional<TurretScheme> scheme = _context.config().buildTurretScheme(record.turretID, record.level);
    if (!scheme) {
        _context.log().print(concat("Turret failed to be initialized. Noo such config:", record.turretID));
        return nullptr;
    }
    // The y of 0 is only a placeholder until `fixUnitToSurface` sets the real one below.
    TurretModel model{.ownerID = record.ownerID, .teamID = record.teamID, .position = {turretX(record.position.x), 0}};
    buildTurretWeapon(model.weapon, *scheme, record.level, _context.config());
    // The id must be settled here, since the weapon and the search for a namesake both use it.
    model.battleID = claimID(_ledger.nextTurretBattleID, battleID);
    model.weapon.ownerID = record.ownerID;
    model.weapon.turretID = model.battleID;
    model.aim.power = TURRET_START_POWER;
    model.health = scheme->health;
    model.scheme = std::make_shared<const TurretScheme>(std::move(*scheme));

    // A turret with the same id gives way without the listener hearing of a death. It has to go
    // first, as `getTurretByID` returns the earliest match in the list.
    if (TurretController* namesake = getTurretByID(model.battleID))
        removeTurret(*namesake);
    _context.presenter().playSound(concat("sfx_turret_", model.scheme->category, "_spawn1"));
    TurretController& turret = emplaceTurret(std::move(model));
    fixUnitToSurface(turret);
    // Just placed on the ground, so `finishRefit` is told to leave it alone.
    if (_ledger.isRefitPending)
        _ledger.turretsJustFitted.insert(turret.battleID());
    // The flash starts at the recorded point, or at the turret itself when the record has no
    // finite y.
    _context.presenter().showLightning(std::isfinite(record.position.y) ? record.position : turret.position(),
                                       turret.position());
    return &turret;
}

TurretController& TankManager::emplaceTurret(TurretModel model) {
    // Made in a statement of its own, because it reads the model that the next line moves away.
    auto view = _context.presenter().makeTurretView(*model.scheme, isMyTeam(model.teamID));
    return *_turrets.emplace_back(std::make_shared<TurretController>(std::move(model), std::move(view)));
}

// Refits the weapon for a level, which also starts its fire delay afresh.
void TankManager::setupTurretWeapon(TurretController& turret, int level) const {
    buildTurretWeapon(turret.weapon(), turret.scheme(), level, _context.config());
}

void TankManager::killTurret(TurretController& turret) {
    // The listener comes first, while the turret is still listed and whole.
    _listener.onTurretDie(turret);
    removeTurret(turret);
}

void TankManager::removeTurret(TurretController& turret) {
    turret.destroy();
    // The ledger entries go before the list entry: the erase below may destroy the turret, and its
    // id could not be read after that.
    _ledger.turretsJustFitted.erase(turret.battleID());
    _ledger.lastLoggedTurretSurfaceFixes.erase(turret.battleID());
    std::erase_if(_turrets, [removed = &turret](const auto& listed) { return listed.get() == removed; });
}

void TankManager::moveToDead(TankController& tank) {
    // A tank that is not among the living is left as it is, so the listener hears of a death once,
    // however often this is called. By then the tank is already listed as dead.
    if (std::erase(_tanks, &tank) == 0)
        return;
    tank.clearKnockback();
    _deadTanks.push_back(&tank);
    _listener.onTankDie(tank);
}

void TankManager::revive(TankController& tank) {
    if (std::erase(_deadTanks, &tank) > 0)
        _tanks.push_back(&tank);
    // Runs even for a tank that was not listed as dead; only the change of lists depends on that.
    tank.reviveByHero();
}

// Takes over the server's healths. Unknown ids and values that are not finite are passed over, and
// a tank that already agrees is left untouched.
void TankManager::applyAuthoritativeHealths(const ByID<double>& healths) {
    for (const auto& [id, health] : healths) {
        TankController* tank = getTankByID(id);
        if (!tank || !std::isfinite(health))
            continue;
        if (health > 0)
            tank->clearPendingHeroReviveAfterDeath();
        // A sliver of health is the whole difference between living and dead, however close the two numbers are.
        const bool agrees = !isCorrection(health, tank->health()) && (health <= 0) == tank->isDestroyed();
        // Matching health is not enough: a pending change that is more than a rounding difference
        // from 0 still leads to `setHealth`.
        if (agrees && !isCorrection(0, tank->healthChange()))
            continue;
        tank->setHealth(health);
        if (health <= 0)
            moveToDead(*tank);
    }
}

// Keeps x and takes both the height and the body's angle from the ground.
void TankManager::fixUnitToSurface(TankController& tank) const {
    const SurfaceInfo surface = _terrain.surfaceAt(tank.x());
    tank.setPosition({tank.x(), surface.lineY});
    tank.rotateBody(surface.angle);
}

void TankManager::fixUnitToSurface(TurretController& turret) {
    const FieldPoint from = turret.position();
    const SurfaceInfo surface = _terrain.surfaceAt(from.x);
    // y grows downwards, so taking the offset away raises the turret above the ground line. Its
    // body is not turned; the angle serves the log alone.
    turret.setPosition({from.x, surface.lineY - turret.scheme().groundOffset});
    if (_context.log().isEnabled())
        logSurfaceFix(turret, from, surface.angle);
}

void TankManager::logSurfaceFix(const TurretController& turret, FieldPoint from, double surfaceAngle) {
    LogLine line("surfaceFix unitType turret");
    line.add("turretBattleID", turret.battleID()).add("turretID", turret.scheme().id).add("ownerID", turret.ownerID());
    line.add("from", from, F3).add("to", turret.position(), F3);
    line.add("surfaceAngle", surfaceAngle, F3).add("groundOffset", turret.scheme().groundOffset, F3);
    // Writes only when the text differs from the last one for this turret, so a turret that is
    // fixed again and again without moving does not fill the log. A first entry starts out empty
    // and so differs.
    if (std::exchange(_ledger.lastLoggedTurretSurfaceFixes[turret.battleID()], line.text()) != line.text())
        _context.log().write(line);
}

void TankManager::fixAllToSurface() {
    for (TankController* tank : allTanks()) {
        // A tank in knockback is left in its flight and not pulled down to the ground.
        if (!tank->isInKnockback())
            fixUnitToSurface(*tank);
    }
    for (const auto& turret : _turrets)
        fixUnitToSurface(*turret);
}

bool TankManager::forceSetLocation(int playerID, double x) {
    TankController* tank = getTankByID(playerID);
    if (!tank || !isOnField(x) || tank->isInKnockback())
        return false;
    // The old y is only carried along; the ground sets it two lines below, after the tank has been
    // stopped.
    tank->setPosition({x, tank->position().y});
    tank->stop();
    fixUnitToSurface(*tank);
    return true;
}

// An x past the limits is brought to one pixel inside them, unlike in `forceSetLocation`, which
// refuses it.
void TankManager::setTurretLocationOnSurface(TurretController& turret, double x) {
    turret.setPosition({turretX(x), turret.position().y});
    fixUnitToSurface(turret);
}

void TankManager::clearTerrainDirtyState() {
    _ledger.isRefitPending = false;
    _ledger.turretsJustFitted.clear();
}

// Sets down the dead tanks and the turrets that were not placed during the refit. Living tanks are
// not touched here. The marks are cleared last because the loop reads them.
void TankManager::finishRefit() {
    for (TankController* tank : _deadTanks)
        fixUnitToSurface(*tank);
    for (const auto& turret : _turrets) {
        if (!_ledger.turretsJustFitted.contains(turret->battleID()))
            fixUnitToSurface(*turret);
    }
    clearTerrainDirtyState();
}

void TankManager::setFrozenTankIDs(const std::vector<int>& tankIds) {
    _ledger.frozenTankIds = {tankIds.begin(), tankIds.end()};
    // Goes through all tanks, so those missing from the new list are thawed.
    for (TankController* tank : allTanks())
        tank->setFrozen(isTankFrozen(tank->battleID()));
}

std::vector<int> TankManager::getFrozenTankIDs() const {
    return {_ledger.frozenTankIds.begin(), _ledger.frozenTankIds.end()};
}

// Copies the models in list order, which `restoreReplayState` relies on to pair them up by index.
TankManager::State TankManager::captureReplayState() const {
    State state{.ledger = _ledger};
    for (const TankController* tank : _tanks)
        state.live.push_back(tank->model());
    for (const TankController* tank : _deadTanks)
        state.dead.push_back(tank->model());
    for (const auto& turret : _turrets)
        state.turrets.push_back(turret->model());
    return state;
}

std::vector<TankController*> TankManager::tanksOf(const std::vector<TankModel>& models) const {
    std::vector<TankController*> tanks;
    for (const TankModel& model : models) {
        tanks.push_back(getTankByID(model.battleID));
        if (!tanks.back())
            throw BattleError(concat("Replay checkpoint names an unknown tank: ", model.battleID));
    }
    return tanks;
}

void TankManager::restoreReplayState(const State& state) {
    // Both lists are looked up before either is replaced, so an unknown id throws with the manager
    // unchanged.
    std::vector<TankController*> live = tanksOf(state.live);
    _deadTanks = tanksOf(state.dead);
    _tanks = std::move(live);
    for (std::size_t i = 0; i < _tanks.size(); ++i)
        _tanks[i]->restoreReplayState(state.live[i]);
    for (std::size_t i = 0; i < _deadTanks.size(); ++i)
        _deadTanks[i]->restoreReplayState(state.dead[i]);

    // `removeTurret` shortens the list itself, hence the loop on the last entry.
    while (!_turrets.empty())
        removeTurret(*_turrets.back());
    for (const TurretModel& model : state.turrets)
        emplaceTurret(model);
    // Must come last, since `removeTurret` above erases entries from the ledger and would spoil
    // the restored one.
    _ledger = state.ledger;
}

}  // namespace brannoc::battle
