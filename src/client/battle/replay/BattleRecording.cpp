#include "client/battle/replay/BattleRecording.h"

#include "battle/controller/BattleContext.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/Snapshots.h"
#include "battle/manager/TankManager.h"
#include "battle/model/BattleModel.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/SnapshotApplier.h"
#include "client/battle/controller/TurnMachine.h"
#include "client/battle/replay/ClientBattleReplayRecorder.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleEvents.h"
#include "client/server/model/PlayerAccount.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Text.h"
#include "protocol/Battle.h"
#include "protocol/BattleRewards.h"
#include "protocol/LadderBattle.h"
#include "protocol/PlayerCards.h"
#include "protocol/RecordedBattle.h"
#include "protocol/ReplayFormat.h"
#include "protocol/StateSources.h"
#include "protocol/StoredFrame.h"

namespace brannoc {
namespace {

using battle::BattleState;

constexpr double WRITE_DELAY_MS = 1000;

template <class T, class Describe = std::identity>
Value byId(const battle::ByID<T>& values, Describe describe = {}) {
    Value map = Value::object();
    for (const auto& [id, value] : values)
        map.set(concat(id), describe(value));
    return map;
}

Value describeWeapon(const battle::WeaponChoice& weapon) {
    return Value::object({{KEY_CARTRIDGE_ID, weapon.id}, {KEY_LEVEL, weapon.level}});
}

/// A player whom the result does not name gets zeros.
Value describeResult(BattleResult result, const BattleTeams& teams) {
    BattleRewards rewards{.chests = std::move(result.userChestArray)};
    for (const auto& team : teams) {
        for (const BattlePlayer& player : team) {
            const int id = player.playerID;
            rewards.gains.push_back({.playerID = id,
                                     .score = result.scores[id],
                                     .hp = result.hps[id],
                                     .coins = result.addedCoins[id],
                                     .medals = result.addedMedals[id]});
        }
    }
    return winnerDocument(result.winnerTeamIndex)
        .merge(battleRewardsDocument(rewards))
        .merge(keshMapImpactsFields(result.keshMapBattleResults))
        .toValue();
}

}  // namespace

bool BattleRecording::isWantedFor(const BattleData& data) {
    return !data.isReplay && data.battleId > 0 && (PlatformUtil::isDebugger() || PlayerAccount::isTestUser());
}

void BattleRecording::initialize() {
    const BattleData& data = _session.data();
    _recorder = std::make_shared<ClientBattleReplayRecorder>(RoomTraffic::instance().lastJoinedRoom(), data.battleId);
    _stateSeconds = data.duration;
    if (data.aimScrambledTankIds)
        _aimScrambles = data.source()[KEY_HERO_AIM_SCRAMBLES];
    _recorder->captureFrame(0, replay::INIT_FRAME, describeStart());

    _session.controller().context().setDiagnosticEventListener(
        std::bind_front(&ClientBattleReplayRecorder::captureDiagnosticEvent, _recorder));
    listen(_session, SNAPSHOT_ARRIVING, [this](const BattleStatePayload* payload) { onSnapshot(*payload); });
    listen(_session, STATE_ENTERED, [this](StateChange change) { captureFrame(change.to, takePayload(change.to)); });
    listen(_session, PIECES_ARRIVING, [this](const BattleStatePieces* pieces) { onPieces(*pieces); });
    listen(_session.world(), ALL_EXPLODED, [this] { _scoring = describeOutcome(); });
}

void BattleRecording::onDispose() {
    _recorder->persistSoon();
}

void BattleRecording::onPieces(const BattleStatePieces& pieces) {
    const auto& [duration, world, actions, change] = pieces;
    if (duration)
        _stateSeconds = *duration;
    if (actions.randoms)
        _randoms = actions.randoms;
    if (world.healths)
        compareHealths(*world.healths, HealthSource::StateRefresh, _session.state());
    if (world.turretHealths)
        compareTurretHealths(*world.turretHealths, _session.state());
    if (actions.aimScrambledTankIds)
        _aimScrambles = actions.source[KEY_HERO_AIM_SCRAMBLES];
    if (_scoring.hasValue() && actions.heroScoreActions)
        _scoring.set(KEY_HERO_SCORE_ACTIONS, actions.source[KEY_HERO_SCORE_ACTIONS]);
}

void BattleRecording::onSnapshot(const BattleStatePayload& payload) {
    const auto& [turn, state, duration, snapshot, actions, matchRemaining, fields] = payload;
    _stateSeconds = duration;
    if (state == BattleState::Moving)
        _moving = stateSourcesDocument({snapshot.source, actions.source});
    if (const auto& randoms = actions.randoms ? actions.randoms : snapshot.randoms)
        _randoms = randoms;
    if (actions.aimScrambledTankIds)
        _aimScrambles = actions.source[KEY_HERO_AIM_SCRAMBLES];
    if (_scoring.hasValue() && actions.heroScoreActions && !actions.heroScoreActions->empty())
        _scoring.set(KEY_HERO_SCORE_ACTIONS, actions.source[KEY_HERO_SCORE_ACTIONS]);
    if (snapshot.healths)
        compareHealths(*snapshot.healths, HealthSource::StrictSnapshot, state);
    if (snapshot.turretHealths)
        compareTurretHealths(*snapshot.turretHealths, state);
}

void BattleRecording::onWinner(const BattleResult& result) {
    captureFrame(BattleState::Finished, describeResult(result, _session.data().teamsData));
    _recorder->persistSoon(WRITE_DELAY_MS);
}

void BattleRecording::compareHealths(const battle::ByID<double>& healths, HealthSource source, BattleState state) {
    _recorder->captureDiagnosticEvent(
        replay::HEALTH_UPDATE,
        healthUpdateDocument({source, std::string(wireName(state)), {healths.begin(), healths.end()}}),
        _session.turn());
    _recorder->captureHealthComparison(_session.turn(), wireName(state),
                                       getPredictedSnapshotHealths(_session.controller().units()), healths,
                                       UnitKind::Tank);
}

void BattleRecording::compareTurretHealths(const battle::ByID<double>& healths, BattleState state) {
    _recorder->captureHealthComparison(_session.turn(), wireName(state),
                                       getPredictedSnapshotTurretHealths(_session.controller().units()), healths,
                                       UnitKind::Turret);
}

void BattleRecording::captureFrame(BattleState state, Value payload) {
    if (state != BattleState::None)
        _recorder->captureFrame(_session.turn(), wireName(state), payload.set(KEY_HERO_AIM_SCRAMBLES, _aimScrambles));
}

Value BattleRecording::takePayload(BattleState state) {
    const battle::TankManager& units = _session.controller().units();
    Value payload = Value::object({{KEY_BATTLE_STATE_TIME, std::max(0, _stateSeconds)}});
    switch (state) {
        case BattleState::Moving: return payload.merge(std::exchange(_moving, {})).merge(describeSupplies());
        case BattleState::Aiming: return payload.set(KEY_PLAYER_LOCATIONS, byId(getSnapshotLocations(units)));
        case BattleState::Shooting: {
            // The session's own numbers have been drawn from by now.
            const auto received = std::exchange(_randoms, std::nullopt);
            const auto randoms = received ? battle::SyncedRandoms(*received) : *_session.turns().volley().randoms;
            return payload.set(KEY_PLAYER_LOCATIONS, byId(getSnapshotLocations(units)))
                .set(KEY_PLAYER_AIM_ANGLES, byId(getSnapshotAimAngles(units)))
                .set(KEY_PLAYER_AIM_POWERS, byId(getSnapshotAimPowers(units)))
                .set(KEY_PLAYER_WEAPON_IDS, byId(getSnapshotWeapons(units), describeWeapon))
                .set(KEY_BATTLE_RANDOMS, randoms.numbers())
                .merge(describeSupplies());
        }
        case BattleState::Scoring:
            return payload.merge(_scoring.hasValue() ? std::exchange(_scoring, {}) : describeOutcome())
                .set(KEY_HERO_FROZEN_TANK_IDS, frozenTankIds());
        default: return Value::object();
    }
}

Value BattleRecording::describeStart() const {
    return Value::object({{KEY_HERO_FROZEN_TANK_IDS, frozenTankIds()}, {KEY_HERO_AIM_SCRAMBLES, _aimScrambles}})
        .merge(storedStartDocument(_session.data().source()));
}

Value BattleRecording::describeOutcome() const {
    battle::BattleController& world = _session.controller();
    Value outcome = describeSupplies();
    outcome.erase(KEY_CURRENT_ENERGIES);
    return outcome.set(KEY_BATTLE_TERRAIN_DATA, world.terrain().getDataString())
        .set(KEY_PLAYER_HEALTHS, byId(getPredictedSnapshotHealths(world.units())))
        .set(KEY_TURRET_HEALTHS, byId(getPredictedSnapshotTurretHealths(world.units())));
}

Value BattleRecording::describeSupplies() const {
    const battle::BattleModel& model = _session.controller().model();
    return Value::object({{KEY_CURRENT_ENERGIES, byId(model.getSnapshotEnergies())},
                          {KEY_CURRENT_FUELS, byId(model.getSnapshotFuels())},
                          {KEY_MAX_FUEL, model.maxFuel()}});
}

Value BattleRecording::frozenTankIds() const {
    return _session.controller().units().getFrozenTankIDs();
}

}  // namespace brannoc
