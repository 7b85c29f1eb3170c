/*
 * Listens to a live battle session and turns what passes into frames and diagnostic events for a
 * ClientBattleReplayRecorder. Data that comes with snapshots or pieces is parked in fields, and
 * the frame for a state is made on STATE_ENTERED, when takeState empties the fields that belong to
 * it. Healths are held against the client's own as soon as they are heard. The outcome of a volley
 * is taken earlier than its frame: on ALL_EXPLODED, after which it waits in _scoring for the
 * Scoring state. onWinner adds the final frame and asks for a delayed write, which disposal brings
 * forward.
 */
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
#include "protocol/BattleRewards.h"
#include "protocol/LadderBattle.h"
#include "protocol/RecordedBattle.h"
#include "protocol/ReplayFormat.h"
#include "protocol/StoredFrame.h"

namespace brannoc {
namespace {

using battle::BattleState;

// The document is built when the timer fires, so whatever is captured within this second still
// gets into the file.
constexpr double WRITE_DELAY_MS = 1000;

template <class T>
RecordsById<T> recordsOf(const battle::ByID<T>& values) {
    return {values.begin(), values.end()};
}

RecordsById<TankWeapon> weaponRecords(const battle::ByID<battle::WeaponChoice>& weapons) {
    RecordsById<TankWeapon> cards;
    for (const auto& [id, weapon] : weapons)
        cards.emplace_back(id, TankWeapon{weapon.id, weapon.level});
    return cards;
}

/// A player whom the result does not name gets zeros.
Value describeResult(BattleResult result, const BattleTeams& teams) {
    // The result is a copy of the caller's, so its chests can be moved out, and the lookups by id
    // below may add entries to its tables.
    BattleRewards rewards{.chests = std::move(result.userChestArray)};
    // The rows follow the teams, not the result's tables, so an id that only the tables hold gets
    // no row.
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

// An id of 0 or less is turned away here, and the recorder's persistSoon refuses it as well.
bool BattleRecording::isWantedFor(const BattleData& data) {
    return !data.isReplay && data.battleId > 0 && (PlatformUtil::isDebugger() || PlayerAccount::isTestUser());
}

void BattleRecording::initialize() {
    const BattleData& data = _session.data();
    _recorder = std::make_shared<ClientBattleReplayRecorder>(RoomTraffic::instance().lastJoinedRoom(), data.battleId);
    _stateSeconds = data.duration;
    // This must come before describeStart, which copies _aimScrambles into the opening frame.
    noteScrambles(data.source());
    _recorder->captureFrame(0, replay::INIT_FRAME, describeStart());

    // The bound copy of the shared pointer keeps the recorder alive for as long as the context
    // holds this listener, even past the disposal of the recording.
    _session.controller().context().setDiagnosticEventListener(
        std::bind_front(&ClientBattleReplayRecorder::captureDiagnosticEvent, _recorder));
    listen(_session, SNAPSHOT_ARRIVING, [this](const BattleStatePayload* payload) { onSnapshot(*payload); });
    listen(_session, STATE_ENTERED,
           [this](StateChange change) { captureFrame(change.to, describe(takeState(change.to))); });
    listen(_session, PIECES_ARRIVING, [this](const BattleStatePieces* pieces) { onPieces(*pieces); });
    // Healths, fuels and terrain are read at this moment so that the Scoring frame shows them as
    // they stood then, whatever changes before that state is entered.
    listen(_session.world(), ALL_EXPLODED, [this] { _scoring = describeOutcome(); });
}

void BattleRecording::onDispose() {
    _recorder->persistSoon();
}

void BattleRecording::onPieces(const BattleStatePieces& pieces) {
    const auto& [duration, world, actions, change] = pieces;
    // A piece that is absent leaves the earlier value in place, so the next frame uses the last
    // duration and numbers heard.
    if (duration)
        _stateSeconds = *duration;
    if (actions.randoms)
        _randoms = actions.randoms;
    // The comparison reads the units as they are now, so it tells something only while they still
    // hold the client's own figures. Pieces are filed under the session's current state, whereas
    // onSnapshot uses the state that the snapshot names.
    if (world.healths)
        compareHealths(*world.healths, HealthSource::StateRefresh, _session.state());
    if (world.turretHealths)
        compareTurretHealths(*world.turretHealths, _session.state());
    noteScrambles(actions.source);
    if (_scoring)
        noteHeroScores(actions.source, true);
}

void BattleRecording::onSnapshot(const BattleStatePayload& payload) {
    const auto& [turn, state, duration, snapshot, actions, matchRemaining, fields] = payload;
    _stateSeconds = duration;
    // Kept only for a snapshot that opens Moving; takeState hands both sources to that frame and
    // clears them, so a later Moving frame cannot repeat them.
    if (state == BattleState::Moving)
        _moving = StateSources{snapshot.source, actions.source};
    // Numbers among the actions win over those of the snapshot. When neither has them, the ones
    // already waiting stay.
    if (const auto& randoms = actions.randoms ? actions.randoms : snapshot.randoms)
        _randoms = randoms;
    noteScrambles(actions.source);
    // An empty list does not count here: if pieces brought two scores and this snapshot brings
    // none, the two remain. From pieces, an empty list does replace them.
    if (_scoring)
        noteHeroScores(actions.source, false);
    if (snapshot.healths)
        compareHealths(*snapshot.healths, HealthSource::StrictSnapshot, state);
    if (snapshot.turretHealths)
        compareTurretHealths(*snapshot.turretHealths, state);
}

void BattleRecording::onWinner(const BattleResult& result) {
    // Entering Finished may already have left a frame without a winner; the recorder then puts
    // this one in its place. No state data is gathered for it, only the scrambles that describe
    // adds.
    captureFrame(BattleState::Finished, describeResult(result, _session.data().teamsData).merge(describe({})));
    _recorder->persistSoon(WRITE_DELAY_MS);
}

void BattleRecording::noteScrambles(const Value& actions) {
    // No list keeps the scrambles known so far, while a list that is present but empty clears
    // them.
    if (auto scrambles = readHeroEffects(actions).aimScrambles)
        _aimScrambles = std::move(*scrambles);
}

void BattleRecording::noteHeroScores(const Value& actions, bool evenNone) {
    // The callers check _scoring first, since there must be an outcome to write into.
    if (auto scores = readHeroScores(actions); scores && (evenNone || !scores->empty()))
        _scoring->heroScores = std::move(scores);
}

void BattleRecording::compareHealths(const battle::ByID<double>& healths, HealthSource source, BattleState state) {
    // The healths received are logged whether or not they differ; the comparison after it adds an
    // event only for differences. Turret healths get the comparison alone.
    _recorder->captureDiagnosticEvent(replay::HEALTH_UPDATE,
                                      healthUpdateDocument({source, std::string(wireName(state)), recordsOf(healths)}),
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
        _recorder->captureFrame(_session.turn(), wireName(state), std::move(payload));
}

Value BattleRecording::describe(RecordedState recorded) const {
    // Every frame built here carries the latest scrambles, which replace whatever the caller's
    // copy held.
    recorded.effects.aimScrambles = _aimScrambles;
    return recordedStateDocument(recorded);
}

RecordedState BattleRecording::takeState(BattleState state) {
    const battle::TankManager& units = _session.controller().units();
    // A negative duration is recorded as 0.
    RecordedState recorded{.seconds = std::max(0, _stateSeconds)};
    switch (state) {
        case BattleState::Moving:
            // The exchange leaves the field empty, so a Moving state entered without a snapshot of
            // its own has nothing heard.
            recorded.heard = std::exchange(_moving, std::nullopt);
            addSupplies(recorded);
            return recorded;
        case BattleState::Aiming: recorded.locations = recordsOf(getSnapshotLocations(units)); return recorded;
        case BattleState::Shooting: {
            // The session's own numbers have been drawn from by now.
            const auto received = std::exchange(_randoms, std::nullopt);
            // Numbers received since the last Shooting frame come first; otherwise the volley's
            // are copied, and these must exist by the time the state is entered. Taking _randoms
            // out keeps one turn's numbers from being recorded for the next.
            const auto randoms = received ? battle::SyncedRandoms(*received) : *_session.turns().volley().randoms;
            recorded.locations = recordsOf(getSnapshotLocations(units));
            recorded.angles = recordsOf(getSnapshotAimAngles(units));
            recorded.powers = recordsOf(getSnapshotAimPowers(units));
            recorded.weapons = weaponRecords(getSnapshotWeapons(units));
            recorded.randoms = randoms.numbers();
            addSupplies(recorded);
            return recorded;
        }
        case BattleState::Scoring: {
            // Without an outcome from ALL_EXPLODED, the world is described as it is on entering
            // the state.
            RecordedState outcome = std::exchange(_scoring, std::nullopt).value_or(describeOutcome());
            // The waiting outcome was made before this state's duration was known, so its seconds
            // and frozen tanks are filled in now.
            outcome.seconds = recorded.seconds;
            outcome.effects.frozenTankIDs = frozenTankIds();
            return outcome;
        }
        default: return {};
    }
}

Value BattleRecording::describeStart() const {
    return recordedStateDocument({.effects = {.frozenTankIDs = frozenTankIds(), .aimScrambles = _aimScrambles}})
        .merge(storedStartDocument(_session.data().source()));
}

RecordedState BattleRecording::describeOutcome() const {
    battle::BattleController& world = _session.controller();
    const battle::BattleModel& model = world.model();
    RecordedState outcome{.fuels = recordsOf(model.getSnapshotFuels()), .maxFuel = model.maxFuel()};
    outcome.terrain = world.terrain().getDataString();
    // These are the predicted healths, the same figures that compareHealths sets against the
    // server's.
    outcome.healths = recordsOf(getPredictedSnapshotHealths(world.units()));
    outcome.turretHealths = recordsOf(getPredictedSnapshotTurretHealths(world.units()));
    return outcome;
}

void BattleRecording::addSupplies(RecordedState& recorded) const {
    const battle::BattleModel& model = _session.controller().model();
    recorded.energies = recordsOf(model.getSnapshotEnergies());
    recorded.fuels = recordsOf(model.getSnapshotFuels());
    recorded.maxFuel = model.maxFuel();
}

std::vector<int> BattleRecording::frozenTankIds() const {
    return _session.controller().units().getFrozenTankIDs();
}

}  // namespace brannoc
