#include "client/battle/controller/SnapshotApplier.h"

#include "battle/controller/HeroDirector.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/TerrainController.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleState.h"
#include "client/battle/controller/BattleHooks.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BattleStart.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/BotAimSchedule.h"
#include "client/battle/controller/ControlChannel.h"
#include "client/battle/controller/Driving.h"
#include "client/battle/controller/HardLimitCountdown.h"
#include "client/battle/controller/StateTimer.h"
#include "client/battle/controller/SyncHealth.h"
#include "client/battle/controller/TurnMachine.h"
#include "client/battle/controller/WeaponPicker.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleSnapshot.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc {
namespace {

using battle::BattleState;

// Texts are quoted, so that none runs into the field after it.
std::string quoted(std::string_view text) {
    return toJson(Value(text));
}

template <class Record, class Describe>
std::string signatureOf(const battle::ByID<Record>& records, Describe describe) {
    std::string signature;
    for (const auto& [id, record] : records) {
        if (!signature.empty())
            signature += '|';
        signature += concat(id, ':', describe(record));
    }
    return signature;
}

template <class Record>
std::string signatureOf(const std::optional<battle::ByID<Record>>& records) {
    return records ? SnapshotApplier::buildEntitySnapshotSignature(*records) : "";
}

}  // namespace

std::string SnapshotApplier::buildEntitySnapshotSignature(const battle::ByID<battle::TurretRecord>& turrets) {
    return signatureOf(turrets, [](const battle::TurretRecord& turret) {
        return concat(quoted(turret.turretID), ',', turret.ownerID, ',', turret.teamID, ',', turret.position.x, ',',
                      turret.position.y, ',', turret.level, ',', turret.health);
    });
}

std::string SnapshotApplier::buildEntitySnapshotSignature(const battle::ByID<battle::MineModel>& mines) {
    return signatureOf(mines, [](const battle::MineModel& mine) {
        std::string signature =
            concat(mine.ownerID, ',', mine.teamID, ',', mine.position.x, ',', mine.position.y, ',', mine.level, ',',
                   quoted(mine.weaponID), ',', mine.radius, ',', quoted(mine.graphicName), ',');
        if (const auto& blast = mine.properties) {
            signature += concat(blast->maxDamage, ',', blast->damageRange, ',', blast->destructionRange, ',',
                                static_cast<int>(blast->destructionMethod));
        } else {
            signature += "none";
        }
        return signature;
    });
}

int SnapshotApplier::myID() const {
    return _session.myID();
}

void SnapshotApplier::applyStartData() {
    const BattleData& data = _session.data();
    battle::HeroDirector& heroes = _session.controller().heroes();
    _lastTurrets = signatureOf(data.world().turrets);
    _lastMines = signatureOf(data.world().mines);
    if (data.world().userDecks)
        _session.weapons().setDecks(*data.world().userDecks);
    if (data.frozenTankIds)
        _session.driving().setFrozenTankIds(*data.frozenTankIds);
    if (data.aimScrambledTankIds)
        setAimScrambledTankIds(*data.aimScrambledTankIds);
    if (data.world().vanishedTankIds)
        heroes.applyVanishedTankIds(*data.world().vanishedTankIds, false);
}

void SnapshotApplier::applyResumedWorld() {
    const BattleSnapshot& running = _session.data().world();
    battle::ServerSync& sync = _session.controller().sync();
    if (running.healths)
        sync.forceUpdateHealths(*running.healths);
    if (running.turretHealths)
        sync.forceUpdateTurretHealths(*running.turretHealths);
    if (running.weapons)
        sync.forceUpdateWeapons(*running.weapons);
}

void SnapshotApplier::enter(const BattleStatePayload& payload) {
    _session.start().finish("state_payload");
    enterWhole(payload, payload.turn, Source::Server);
}

void SnapshotApplier::replay(const BattleStatePayload& payload, int turn, const std::function<void()>& windClock) {
    enterWhole(payload, turn, Source::Replay, windClock);
}

// A whole state is entered in this order, whether the server tells it or a replay plays it again. A replay keeps a
// clock of its own, and has no driving, bot aims or link to keep up; where it differs, the step says so.
void SnapshotApplier::enterWhole(const BattleStatePayload& payload, int turn, Source source,
                                 const std::function<void()>& windClock) {
    const bool live = source == Source::Server;
    const BattleSnapshot& snapshot = payload.snapshot;
    _session.turns().announceTurn(turn, payload.state);
    if (live)
        _session.timer().setDuration(payload.duration);
    if (payload.matchRemaining >= 0)
        _session.hardLimit().setRemainingMs(payload.matchRemaining * 1000.0);
    if (live) {
        if (snapshot.movementEpoch)
            _session.driving().beginEpoch(*snapshot.movementEpoch);
        // Predictions of a driving that has ended go, before the server's locations come in.
        if (!isMovementPreviewState(payload.state) && payload.state != _session.state())
            _session.driving().discardPredictions();
        _session.botAim().accept(snapshot.botAimTiming);
    }
    applyState({.whole = &payload, .world = snapshot, .actions = payload.actions, .nextState = payload.state});
    // A stored state fires by its plan alone: without one, every tank fires as it aims.
    if (!live)
        _session.turns().volley().shotPlan = payload.actions.shotPlan;
    if (windClock)
        windClock();
    _session.hooks().changeState(payload.state);
    if (live)
        _session.botAim().present(snapshot.botAimRotations);
    // A stored battle's last state names its winner even without a result.
    if (live && payload.actions.result) {
        _session.hooks().onServerUpdateWinner(*payload.actions.result);
    } else if (!live && payload.state == BattleState::Finished) {
        _session.hooks().onServerUpdateWinner(payload.actions.result.value_or(BattleResult()));
    }
    if (live)
        _session.syncHealth().noteHealthyCommunication();
}

// State in pieces: the world, the winner, then the state that they name. A change from an epoch that the driving has
// left behind enters nothing, though its world is in.
void SnapshotApplier::enter(const BattleStatePieces& pieces) {
    applyState({.pieces = &pieces,
                .world = pieces.world,
                .actions = pieces.actions,
                .nextState = pieces.change ? pieces.change->state : _session.state()});
    if (pieces.actions.result)
        _session.hooks().onServerUpdateWinner(*pieces.actions.result);
    if (!pieces.change)
        return;
    const BattleStateRecord& change = *pieces.change;
    if (_session.driving().isPast(change.movementEpoch))
        return;
    _session.start().finish("state_event");
    _session.hardLimit().setRemainingMs(change.matchRemaining.value_or(-1) * 1000.0);
    applyVanishedTankIds(change.vanishedTankIds, change.state);
    if (change.movementEpoch)
        _session.driving().beginEpoch(*change.movementEpoch);
    _session.hooks().changeState(change.state);
    _session.syncHealth().noteHealthyCommunication();
}

// The world is put in by this one order, whichever way the state came. A whole state is applied strictly, as the
// server's word on the whole world; the parts of one in pieces each as a correction of its own. Where the two differ,
// the step says so. What a form never applies, its reading leaves out.
void SnapshotApplier::applyState(const Arrival& state) {
    const BattleSnapshot& world = state.world;
    const BattleActions& actions = state.actions;
    const BattleState nextState = state.nextState;
    const bool whole = state.whole != nullptr;
    battle::ServerSync& sync = _session.controller().sync();

    // Those who watch see it while the world is still as the client has worked it out.
    if (whole) {
        _session.dispatch(SNAPSHOT_ARRIVING, state.whole);
    } else {
        _session.dispatch(PIECES_ARRIVING, state.pieces);
    }
    // A mine that was planted and set off within the turn leaves the server's list as it was, but not ours.
    if (whole && _session.state() == BattleState::Shooting)
        forgetLists();
    if (world.levelRange)
        _session.world().setLevelRange(world.levelRange);
    if (const auto& randoms = actions.randoms ? actions.randoms : world.randoms)
        _session.turns().setRandomNumbers(*randoms);
    // A whole state's length is set as its turn is announced.
    if (state.pieces && state.pieces->duration)
        _session.timer().setDuration(*state.pieces->duration);
    // Loose ground goes in here, and a whole state's too unless it comes with healths, which it is taken after.
    if (world.terrainData && (!whole || !world.healths))
        applyTerrainIfChanged(*world.terrainData);
    applyAims(world, nextState);
    if (world.controlRevisions)
        _session.controls().applyRevisions(*world.controlRevisions);
    if (world.locations) {
        if (whole) {
            sync.forceUpdateLocations(*world.locations);
        } else {
            applyLooseLocations(*world.locations);
        }
    }
    // Loose healths pass the battle's own handler, which a lesson extends, before the turrets and mines.
    if (world.healths && !whole) {
        _session.hooks().onServerUpdateHealth(*world.healths);
        _session.syncHealth().noteHealthyCommunication();
    }
    reconcileTurretsAndMines(world);
    if (world.healths && whole)
        sync.forceUpdateHealthsWithTerrain(*world.healths, world.terrainData.value_or(""));
    if (world.turretHealths)
        sync.forceUpdateTurretHealths(*world.turretHealths);
    // Loose hero actions come before the supplies, a whole state's after them.
    if (!whole)
        applyHeroActions(actions, nextState, "legacy_hero_action");
    applySupplies(world, nextState, whole);
    if (!whole)
        return;
    applyHeroActions(actions, nextState, "strict_state_payload");
    // A whole state without a plan leaves none for the coming shots.
    _session.turns().volley().shotPlan = actions.shotPlan.value_or(battle::ShotPlan());
    // The moving state shows the energy itself, with its gain.
    if (nextState != BattleState::Moving)
        _session.weapons().showEnergy(false);
    _session.weapons().refreshInteractivity();
    applyVanishedTankIds(world.vanishedTankIds, nextState);
}

void SnapshotApplier::applySupplies(const BattleSnapshot& world, BattleState nextState, bool whole) {
    if (world.weapons) {
        const auto weapons = filterLocalControlValues(*world.weapons, nextState);
        _session.controller().sync().forceUpdateWeapons(weapons);
        // Only a whole state confirms the player's own pick.
        if (!whole) {
            _session.syncHealth().noteHealthyCommunication();
        } else if (const auto mine = weapons.find(myID()); mine != weapons.end() && !mine->second.id.empty()) {
            _session.weapons().reconcile(mine->second.id);
        }
    }
    if (world.energies)
        _session.controller().model().updateEnergies(*world.energies);
    // Loose fuel answers the player's driving, which may go on after a correction.
    if (world.fuel)
        _session.driving().applyFuel(*world.fuel, {.allowRecovery = !whole});
    if (world.userDecks) {
        _session.weapons().setDecks(*world.userDecks);
        if (!whole)
            _session.syncHealth().noteHealthyCommunication();
    }
}

void SnapshotApplier::applyHeroActions(const BattleActions& actions, BattleState nextState, std::string_view source) {
    battle::HeroDirector& heroes = _session.controller().heroes();
    if (actions.heroScoreActions && !actions.heroScoreActions->empty())
        heroes.showHeroesScoreAction(*actions.heroScoreActions, source);
    if (actions.frozenTankIds)
        _session.driving().setFrozenTankIds(*actions.frozenTankIds);
    if (actions.aimScrambledTankIds)
        setAimScrambledTankIds(*actions.aimScrambledTankIds);
    if (actions.iceDamageActions && nextState == BattleState::Moving)
        heroes.previewHeroIceDamage(*actions.iceDamageActions, _session.turn());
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
        reconcileTurretsIfChanged(*snapshot.turrets);
    if (snapshot.mines)
        reconcileMinesIfChanged(*snapshot.mines);
}

void SnapshotApplier::applyLooseLocations(const battle::ByID<double>& locations) {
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

void SnapshotApplier::reconcileTurretsIfChanged(const battle::ByID<battle::TurretRecord>& turrets) {
    if (std::string signature = buildEntitySnapshotSignature(turrets); !_lastTurrets || signature != *_lastTurrets) {
        _session.controller().sync().reconcileTurrets(turrets);
        _lastTurrets = std::move(signature);
    }
}

void SnapshotApplier::reconcileMinesIfChanged(const battle::ByID<battle::MineModel>& mines) {
    if (std::string signature = buildEntitySnapshotSignature(mines); !_lastMines || signature != *_lastMines) {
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
