#include "client/battle/controller/SnapshotApplier.h"

#include "battle/controller/HeroDirector.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/TerrainController.h"
#include "battle/model/BattleModel.h"
#include "client/battle/controller/BattleHooks.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/ControlChannel.h"
#include "client/battle/controller/Driving.h"
#include "client/battle/controller/StateTimer.h"
#include "client/battle/controller/SyncHealth.h"
#include "client/battle/controller/TurnMachine.h"
#include "client/battle/controller/WeaponPicker.h"
#include "client/server/battle/BattleData.h"
#include "platform/core/Json.h"
#include "protocol/Battle.h"
#include "protocol/Player.h"

#include <algorithm>

namespace brannoc {
namespace {

using battle::BattleState;

constexpr std::string_view TURRET_SIGNATURE_FIELDS[] = {
    KEY_OBJECT_ID, KEY_PLAYER_ID, KEY_TEAM_ID, KEY_X, KEY_Y, KEY_LEVEL, KEY_HEALTH, KEY_SKIP_NEXT_TURRET_AUTO_ADD};
constexpr std::string_view MINE_SIGNATURE_FIELDS[] = {KEY_PLAYER_ID, KEY_TEAM_ID,      KEY_X,
                                                      KEY_Y,         KEY_LEVEL,        KEY_WEAPON_ID,
                                                      KEY_RADIUS,    KEY_GRAPHIC_NAME, KEY_MINE_PROPERTIES};

}  // namespace

std::string SnapshotApplier::buildEntitySnapshotSignature(const Value& collection,
                                                          std::span<const std::string_view> fields) {
    if (!collection.isObject())
        return "";
    std::vector<const Value::Member*> entries;
    for (const Value::Member& entry : collection.members())
        entries.push_back(&entry);
    std::ranges::sort(entries, {}, &Value::Member::key);
    std::string signature;
    const auto add = [&signature](std::string_view part) {
        if (!signature.empty())
            signature += '|';
        signature += part;
    };
    for (const Value::Member* entry : entries) {
        add(entry->key);
        if (entry->value.isNull()) {
            add("null");
            continue;
        }
        for (const std::string_view field : fields) {
            const Value& value = entry->value[field];
            add(std::string(field) + (value.isAbsent() ? "" : toJson(value)));
        }
    }
    return signature;
}

int SnapshotApplier::myID() const {
    return _session.myID();
}

void SnapshotApplier::applyStartData() {
    const BattleData& data = _session.data();
    battle::HeroDirector& heroes = _session.controller().heroes();
    _lastTurrets = buildEntitySnapshotSignature(data.source()[KEY_TURRET_DATA], TURRET_SIGNATURE_FIELDS);
    _lastMines = buildEntitySnapshotSignature(data.source()[KEY_MINE_DATA], MINE_SIGNATURE_FIELDS);
    if (data.world.userDecks)
        _session.weapons().setDecks(*data.world.userDecks);
    if (data.frozenTankIds)
        _session.driving().setFrozenTankIds(*data.frozenTankIds);
    if (data.aimScrambledTankIds)
        setAimScrambledTankIds(*data.aimScrambledTankIds);
    if (data.world.vanishedTankIds)
        heroes.applyVanishedTankIds(*data.world.vanishedTankIds, false);
}

void SnapshotApplier::applyResumedWorld() {
    const BattleSnapshot& running = _session.data().world;
    battle::ServerSync& sync = _session.controller().sync();
    if (running.healths)
        sync.forceUpdateHealths(*running.healths);
    if (running.turretHealths)
        sync.forceUpdateTurretHealths(*running.turretHealths);
    if (running.weapons)
        sync.forceUpdateWeapons(*running.weapons);
}

void SnapshotApplier::apply(const BattleStatePayload& payload) {
    const auto& [turn, nextState, duration, snapshot, actions, matchRemaining, fields] = payload;
    _session.dispatch(SNAPSHOT_ARRIVING, &payload);
    // A mine that was planted and set off within the turn leaves the server's list as it was, but not ours.
    if (_session.state() == BattleState::Shooting)
        forgetLists();

    if (snapshot.levelRange)
        _session.world().setLevelRange(snapshot.levelRange);
    if (const auto& randoms = actions.randoms ? actions.randoms : snapshot.randoms)
        _session.turns().setRandomNumbers(*randoms);
    applyUnits(snapshot, nextState);
    applySupplies(snapshot, nextState);
    applyHeroActions(actions, nextState);
    _session.turns().volley().shotPlan = actions.shotPlan.value_or(battle::ShotPlan());

    // The moving state shows the energy itself, with its gain.
    if (nextState != BattleState::Moving)
        _session.weapons().showEnergy(false);
    _session.weapons().refreshInteractivity();
    applyVanishedTankIds(snapshot.vanishedTankIds, nextState);
}

void SnapshotApplier::applyUnits(const BattleSnapshot& snapshot, BattleState nextState) {
    battle::ServerSync& sync = _session.controller().sync();
    if (snapshot.terrainData && !snapshot.healths)
        applyTerrainIfChanged(*snapshot.terrainData);
    applyAims(snapshot, nextState);
    if (snapshot.controlRevisions)
        _session.controls().applyRevisions(*snapshot.controlRevisions);
    if (snapshot.locations)
        sync.forceUpdateLocations(*snapshot.locations);
    reconcileTurretsAndMines(snapshot);
    if (snapshot.healths)
        sync.forceUpdateHealthsWithTerrain(*snapshot.healths, snapshot.terrainData.value_or(""));
    if (snapshot.turretHealths)
        sync.forceUpdateTurretHealths(*snapshot.turretHealths);
}

void SnapshotApplier::applySupplies(const BattleSnapshot& snapshot, BattleState nextState) {
    if (snapshot.weapons) {
        const auto weapons = filterLocalControlValues(*snapshot.weapons, nextState);
        _session.controller().sync().forceUpdateWeapons(weapons);
        if (const auto mine = weapons.find(myID()); mine != weapons.end() && !mine->second.id.empty())
            _session.weapons().reconcile(mine->second.id);
    }
    if (snapshot.energies)
        _session.controller().model().updateEnergies(*snapshot.energies);
    if (snapshot.fuel)
        _session.driving().applyFuel(*snapshot.fuel);
    if (snapshot.userDecks)
        _session.weapons().setDecks(*snapshot.userDecks);
}

void SnapshotApplier::applyHeroActions(const BattleActions& actions, BattleState nextState) {
    battle::HeroDirector& heroes = _session.controller().heroes();
    if (actions.heroScoreActions && !actions.heroScoreActions->empty())
        heroes.showHeroesScoreAction(*actions.heroScoreActions, "strict_state_payload");
    if (actions.frozenTankIds)
        _session.driving().setFrozenTankIds(*actions.frozenTankIds);
    if (actions.aimScrambledTankIds)
        setAimScrambledTankIds(*actions.aimScrambledTankIds);
    if (actions.iceDamageActions && nextState == BattleState::Moving)
        heroes.previewHeroIceDamage(*actions.iceDamageActions, _session.turn());
}

void SnapshotApplier::apply(const BattleStatePieces& pieces) {
    _session.dispatch(PIECES_ARRIVING, &pieces);
    const BattleState nextState = pieces.change ? pieces.change->state : _session.state();
    if (pieces.actions.randoms)
        _session.turns().setRandomNumbers(*pieces.actions.randoms);
    if (pieces.duration)
        _session.timer().setDuration(*pieces.duration);
    applyLooseUnits(pieces.world, nextState);
    applyLoosePlayers(pieces, nextState);
}

void SnapshotApplier::applyLooseUnits(const BattleSnapshot& world, BattleState nextState) {
    battle::ServerSync& sync = _session.controller().sync();
    if (world.terrainData)
        applyTerrainIfChanged(*world.terrainData);
    applyAims(world, nextState);
    if (world.locations)
        applyLocations(*world.locations);
    if (world.healths) {
        _session.hooks().onServerUpdateHealth(*world.healths);
        _session.syncHealth().noteHealthyCommunication();
    }
    reconcileTurretsAndMines(world);
    if (world.turretHealths)
        sync.forceUpdateTurretHealths(*world.turretHealths);
}

void SnapshotApplier::applyAims(const BattleSnapshot& snapshot, BattleState nextState) {
    battle::ServerSync& sync = _session.controller().sync();
    if (snapshot.angles)
        sync.forceUpdateAimAngles(filterLocalControlValues(*snapshot.angles, nextState));
    if (snapshot.powers)
        sync.forceUpdateAimPowers(filterLocalControlValues(*snapshot.powers, nextState));
}

void SnapshotApplier::reconcileTurretsAndMines(const BattleSnapshot& snapshot) {
    if (snapshot.turrets)
        reconcileTurretsIfChanged(*snapshot.turrets, snapshot.source[KEY_TURRET_DATA]);
    if (snapshot.mines)
        reconcileMinesIfChanged(*snapshot.mines, snapshot.source[KEY_MINE_DATA]);
}

void SnapshotApplier::applyLoosePlayers(const BattleStatePieces& pieces, BattleState nextState) {
    const BattleSnapshot& world = pieces.world;
    const BattleActions& actions = pieces.actions;
    if (actions.heroScoreActions)
        _session.controller().heroes().showHeroesScoreAction(*actions.heroScoreActions, "legacy_hero_action");
    if (actions.frozenTankIds)
        _session.driving().setFrozenTankIds(*actions.frozenTankIds);
    if (actions.aimScrambledTankIds)
        setAimScrambledTankIds(*actions.aimScrambledTankIds);
    if (world.weapons) {
        _session.controller().sync().forceUpdateWeapons(filterLocalControlValues(*world.weapons, nextState));
        _session.syncHealth().noteHealthyCommunication();
    }
    if (world.energies)
        _session.controller().model().updateEnergies(*world.energies);
    if (world.fuel)
        _session.driving().applyFuel(*world.fuel, {.allowRecovery = true});
    if (world.userDecks) {
        _session.weapons().setDecks(*world.userDecks);
        _session.syncHealth().noteHealthyCommunication();
    }
}

void SnapshotApplier::applyLocations(const battle::ByID<double>& locations) {
    if (const auto mine = locations.find(myID()); mine != locations.end())
        _session.hooks().onMyAuthoritativePositionUpdated(mine->second);
    _session.controller().sync().forceUpdateLocations(locations);
    _session.syncHealth().noteHealthyCommunication();
}

void SnapshotApplier::setAimScrambledTankIds(std::vector<int> tankIds) {
    std::ranges::sort(tankIds);
    tankIds.erase(std::unique(tankIds.begin(), tankIds.end()), tankIds.end());
    if (tankIds == _lastAimScrambledTankIds)
        return;
    _session.controller().heroes().setAimScrambledTankIDs(tankIds);
    _lastAimScrambledTankIds = std::move(tankIds);
}

void SnapshotApplier::applyTerrainIfChanged(const std::string& terrainData) {
    battle::BattleController& controller = _session.controller();
    if (terrainData != controller.terrain().getDataString())
        controller.sync().forceUpdateTerrain(terrainData);
}

void SnapshotApplier::reconcileTurretsIfChanged(const battle::ByID<battle::TurretRecord>& turrets,
                                                const Value& source) {
    if (std::string signature = buildEntitySnapshotSignature(source, TURRET_SIGNATURE_FIELDS);
        !_lastTurrets || signature != *_lastTurrets) {
        _session.controller().sync().reconcileTurrets(turrets);
        _lastTurrets = std::move(signature);
    }
}

void SnapshotApplier::reconcileMinesIfChanged(const battle::ByID<battle::MineModel>& mines, const Value& source) {
    if (std::string signature = buildEntitySnapshotSignature(source, MINE_SIGNATURE_FIELDS);
        !_lastMines || signature != *_lastMines) {
        _session.controller().sync().reconcileMines(mines);
        _lastMines = std::move(signature);
    }
}

void SnapshotApplier::applyVanishedTankIds(const std::optional<std::vector<int>>& tankIds,
                                           BattleState nextState) const {
    if (tankIds)
        _session.controller().heroes().applyVanishedTankIds(*tankIds, true, nextState == BattleState::Shooting);
}

bool SnapshotApplier::preservesLocalControlValues(BattleState state) const {
    return _session.isLive() && _session.state() != BattleState::None && isMovementPreviewState(state);
}

}  // namespace brannoc
