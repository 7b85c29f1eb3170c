/*
 * Predicts the player's driving step by step and reconciles it with the server's fuel, travel and
 * position. Input goes through onMoveMyTank to drive or stop, which send numbered samples, while
 * stepWorld spends the predicted budgets. Answers come in through onMovementAck and applyFuel,
 * which check epoch, generation and revision before they change the predictions or move the tank.
 * A shot that waits in FireControl is tried again whenever such an answer or a new state may have
 * released it.
 */
#include "client/battle/controller/Driving.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/controller/BattleController.h"
#include "battle/controller/BotDirector.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/TankCommands.h"
#include "battle/manager/TankManager.h"
#include "battle/manager/TankMotion.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleState.h"
#include "client/battle/controller/BattleHooks.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/ControlChannel.h"
#include "client/battle/controller/FireControl.h"
#include "client/battle/controller/InputManager.h"
#include "client/battle/controller/StateTimer.h"
#include "client/battle/controller/SyncHealth.h"
#include "client/battle/controller/TurnMachine.h"
#include "client/battle/view/console/CommandConsole.h"
#include "client/log/GameLog.h"
#include "client/server/battle/BattleEvents.h"
#include "client/server/battle/BattleSnapshot.h"
#include "client/server/battle/BattleTraffic.h"
#include "client/telemetry/TelemetryManager.h"
#include "platform/core/MathUtil.h"
#include "protocol/Battle.h"

namespace brannoc {
namespace {

using battle::BattleState;

constexpr double MOVEMENT_SAMPLE_INTERVAL_MS = 200;
constexpr double REPORTED_CORRECTION_DISTANCE = 1;

bool isRecoverableMovementCorrection(std::string_view reason) {
    constexpr std::array<std::string_view, 7> REASONS{MOVEMENT_CORRECTION_TIME,    MOVEMENT_CORRECTION_RECOVERY,
                                                      MOVEMENT_CORRECTION_SPEED,   MOVEMENT_CORRECTION_PHYSICAL_LIMIT,
                                                      MOVEMENT_CORRECTION_TIMEOUT, MOVEMENT_CORRECTION_DIRECTION,
                                                      MOVEMENT_CORRECTION_SEQUENCE};
    return std::ranges::find(REASONS, reason) != REASONS.end();
}

// applyMyBaseline dereferences these four fields without a check of its own, so applyFuel has to
// ask this first.
bool isComplete(const FuelBaseline& baseline) {
    return baseline.generation && baseline.drivingMs && baseline.remainder && baseline.drainPerSecond;
}

// Missing travel becomes UNSET and not 0, which keeps "not told" apart from "none left". Callers
// that only test the budget pass revision 0.
AimingTravelPrediction::Baseline travelOf(const FuelBaseline& baseline, int revision) {
    return {baseline.aimingMoveAmount.value_or(battle::UNSET), baseline.aimingMoveRemaining.value_or(battle::UNSET),
            baseline.generation.value_or(0), baseline.drivingMs.value_or(0), revision};
}

}  // namespace

void Driving::start() {
    const BattleSnapshot& world = _session.data().world();
    _epoch = world.movementEpoch.value_or(0);
    // The epoch is set before applyFuel is called, since that ignores the baselines of any epoch
    // but the current one.
    _fuel.resetEpoch(_epoch);
    _travel.resetEpoch(_epoch);
    _lastAcceptedSequence = world.fuel->acceptedSequence.value_or(0);
    // If the server has accepted sample 41, the first one sent from here is 42.
    _nextSequence = _lastAcceptedSequence + 1;
    applyFuel(*world.fuel, {.position = _session.me().myPosition()});

    _session.every(MOVEMENT_SAMPLE_INTERVAL_MS, [this] {
        if (const int direction = _session.me().myMoveDirection())
            sendSample(direction);
    });
}

// The world moves on by the whole dt, but the player's tank only by the seconds that it can pay
// for. These stay 0 when a shot is locked or driving cannot be predicted.
void Driving::stepWorld(double dt) {
    const battle::LocalPlayer& me = _session.me();
    const double fromMs = _fuel.drivingMs();
    double seconds = 0;
    if (!_session.fire().isLocked() && me.canPredictMyDriving()) {
        seconds = battle::sanitizeMovementDt(dt);
        // Travel limits the step before fuel is charged, so that no fuel is spent on time the tank
        // does not drive. If travel cuts 0.016 s to 0.010 s, only 0.010 s is asked of the fuel.
        if (isAimingTravelPhase())
            seconds = _travel.limitSeconds(seconds, me.myMoveSpeedPerSecond());
        seconds = _fuel.consumeSeconds(seconds);
    }
    _session.controller().update(dt, seconds);
    // Recorded after the update, because only then is it known how much movement budget the step
    // has used. fromMs was read before the fuel was consumed, so the two times enclose this step.
    if (seconds > 0 && isAimingTravelPhase())
        _travel.recordStep(fromMs, _fuel.drivingMs(), me.myConsumedMovementBudget());
    enforceBudgets();
}

// Aiming counts by the amount of travel granted and not by what remains, so the state stays a
// movement state when travel runs out. hasTravel then keeps the tank from driving on.
bool Driving::isMovementInputState(BattleState state) const {
    if (state == BattleState::Aiming)
        return _session.me().myAimingMoveAmount() > 0 && _travel.amount() > 0;
    return isMovementPreviewState(state);
}

bool Driving::isAimingTravelPhase() const {
    return _session.state() == BattleState::Aiming && isMovementInputState(BattleState::Aiming);
}

bool Driving::mayDrive() const {
    return isMovementInputState(_session.state()) && !_session.fire().isLocked() && !_isFrozen && canAffordDriving();
}

// The last case covers a tank that may travel while aiming but whose travel baseline has not come
// yet. With sample 15 awaited, an accepted 14 holds the shot back and 15 lets it go, provided that
// the fuel is ready.
bool Driving::holdsFireBack(int awaitedSequence) const {
    const bool mayHaveDriven = _session.state() == BattleState::Moving || isAimingTravelPhase() ||
                               (_session.me().myAimingMoveAmount() > 0 && !_travel.known());
    return mayHaveDriven && (!_fuel.ready() || _lastAcceptedSequence < awaitedSequence);
}

void Driving::onMoveMyTank(int direction) {
    if (!_session.controls().canSend())
        return;
    // Without a valid baseline a press is only remembered, for takePosition to resume. Letting go
    // stores 0 and so cancels it.
    if (!_fuel.ready()) {
        _heldRecoveryDirection = direction;
        _session.me().stop();
    } else if (direction == 0 || _isFrozen || !canAffordDriving()) {
        stop();
    } else {
        drive(direction);
    }
}

// The sample is sent before the tank moves, so it gives the spot where the new direction starts.
// stop works the other way round and reports the spot where the tank has come to rest.
void Driving::drive(int direction) {
    sendSample(direction);
    _session.me().moveMyTank(direction);
}

void Driving::stop() {
    _session.me().stop();
    sendSample(0);
}

void Driving::stopIfDriving() {
    // Either side may still be moving: the tank on this device, or the direction that the server
    // was last told.
    if (_session.me().myMoveDirection() != 0 || _lastSentDirection != 0)
        stop();
}

// Clearing the last sent direction as well keeps a following stopIfDriving from sending a stop
// sample, as long as the tank stands.
void Driving::halt() {
    _session.me().stop();
    _heldRecoveryDirection = _lastSentDirection = 0;
}

void Driving::sendSample(int direction) {
    // A refused sample uses up no number, so there is no gap in the sequence for a shot to wait
    // on.
    if (!_session.controls().canSend() || !_fuel.ready())
        return;
    // A direction that the state or the budget does not allow goes out as 0, which also marks the
    // sample as final.
    _lastSentDirection = isMovementInputState(_session.state()) && canAffordDriving() ? MathUtil::sign(direction) : 0;
    BattleTraffic::instance().broadcastMovementSample(
        {.epoch = _epoch,
         .sequence = _nextSequence++,
         .positionX = battle::clampToBattlefieldLimits(_session.me().myPosition()),
         .nextDirection = _lastSentDirection,
         .finalSample = _lastSentDirection == 0,
         .generation = _fuel.generation(),
         .drivingMs = _fuel.drivingMs()});
}

void Driving::enforceBudgets() {
    refreshFuelGauge();
    // Shows whether refreshInput has already led to a stop sample. If the number was 20 and is now
    // 21, the stop has been reported and a second one is left out.
    const int sequence = _nextSequence;
    // Disabling a handle that is held stops the tank by itself.
    refreshInput();
    if (!_session.isLive() || canAffordDriving())
        return;
    // Spent travel cancels the direction held for recovery. A mere lack of available fuel does
    // not, because applyFuel comes through here while a new generation still waits for its
    // position.
    if (!hasTravel())
        _heldRecoveryDirection = 0;
    if (sequence == _nextSequence)
        stopIfDriving();
}

void Driving::refreshFuelGauge() {
    const double fuel = _fuel.known() ? _fuel.remainingFuel() : _session.me().myCurrentFuel();
    _session.console().updateFuel(fuel, _session.controller().model().maxFuel());
}

void Driving::refreshInput() {
    if (!_session.isLive())
        return;
    const battle::LocalPlayer& me = _session.me();
    const bool isAiming = _session.state() == BattleState::Aiming && !_session.fire().isLocked();
    CommandConsole& console = _session.console();
    console.setMoveFrozen(_isFrozen);
    // The ratio falls back to 0 when no travel was granted, which avoids a division by zero. With
    // 20 left of 80 it is 0.25.
    console.setAimingTravel(
        {.active = isAiming && isAimingTravelPhase() && me.isAlive(),
         .ratio = _travel.amount() > 0 ? _travel.remaining() / _travel.amount() : 0,
         .exhausted = _travel.known() && _travel.remaining() <= 0,
         .inactive = isAiming && me.myConfiguredAimingMoveAmount() > 0 && me.myAimingMoveAmount() <= 0});
    _session.input().setMoveEnabled(_session.controls().canSend() && !_session.timer().hasExpired() && me.isAlive() &&
                                    mayDrive());
}

// Leaving for a state without movement halts the tank without a sample. Any other change of state
// only forgets the held direction, and entering the same state again keeps it.
void Driving::leaveState(const StateChange& change) {
    if (isMovementPreviewState(change.from) && !isMovementInputState(change.to)) {
        halt();
    } else if (change.from != change.to) {
        _heldRecoveryDirection = 0;
    }
}

void Driving::enterState() {
    // The stored update is taken out of its slot before it is applied, so it is used once. One for
    // a later epoch stays there.
    if (_pendingFuelUpdate && _pendingFuelUpdate->epoch == _epoch)
        applyFuel(*std::exchange(_pendingFuelUpdate, std::nullopt));
    refreshInput();
    _session.fire().sendIfWaiting();
    // A tank that drives on into the new state reports itself at once instead of waiting for the
    // next tick of the sampling timer.
    if (const int direction = _session.me().myMoveDirection(); direction && isMovementInputState(_session.state()))
        sendSample(direction);
}

void Driving::setFrozenTankIds(std::vector<int> tankIds) {
    battle::TankManager& units = _session.controller().units();
    std::ranges::sort(tankIds);
    // An unset last list differs from every list, even an empty one, so the first list after a
    // reset is always applied.
    if (tankIds != _lastFrozenTankIds) {
        units.setFrozenTankIDs(tankIds);
        _lastFrozenTankIds = std::move(tankIds);
    }
    const bool wasFrozen = std::exchange(_isFrozen, units.isTankFrozen(_session.myID()));
    // Only the change to frozen sends a stop. Repeating the list for a tank already frozen sends
    // nothing.
    if (_isFrozen && !wasFrozen && _session.isLive())
        stop();
    refreshInput();
}

// Epochs only rise, and sample numbers start again at 1 in each. The barrier of a waiting shot
// drops to 0, since a number from the old epoch would not be matched by the new count.
void Driving::beginEpoch(int epoch) {
    if (epoch <= _epoch)
        return;
    _epoch = epoch;
    _fuel.resetEpoch(epoch);
    _travel.resetEpoch(epoch);
    _nextSequence = 1;
    _lastAcceptedSequence = 0;
    _lastRemoteSequences.clear();
    _session.fire().lowerBarrier(0);
    halt();
}

void Driving::discardPredictions() {
    _fuel.resetEpoch(_epoch, true);
    _travel.resetEpoch(_epoch, true);
    // Without a remembered revision, the next baseline for this player counts as new whatever its
    // number.
    _fuelRevisions.erase(_session.myID());
}

void Driving::applyFuel(const FuelUpdate& update, const FuelContext& context) {
    battle::BattleModel& model = _session.controller().model();
    const int maxFuel = update.maxFuel.value_or(model.maxFuel());
    if (!_session.isLive()) {
        model.updateFuels(update.fuels, maxFuel);
        return refreshFuelGauge();
    }
    // An update may arrive ahead of its epoch. The one with the highest revision is kept until
    // enterState finds that epoch begun, so after revision 12 a late 11 does not replace it.
    if (update.epoch > _epoch && (!_pendingFuelUpdate || update.revision > _pendingFuelUpdate->revision))
        _pendingFuelUpdate = update;
    if (update.epoch != _epoch || !update.baselines || !update.revision)
        return;

    const int myID = _session.myID();
    battle::ByID<int> applied;
    for (const auto& [playerID, baseline] : *update.baselines) {
        const auto fuel = update.fuels.find(playerID);
        const auto last = _fuelRevisions.find(playerID);
        // Revisions are compared for each player separately, because discardPredictions forgets
        // only the player's own.
        const bool isNew = last == _fuelRevisions.end() || *update.revision > last->second;
        if (fuel == update.fuels.end() || !isComplete(baseline) || !isNew)
            continue;
        // Other players' fuel is taken as it comes. The player's own must first be accepted by the
        // prediction, or the gauge and the driving would disagree.
        if (playerID != myID || applyMyBaseline(baseline, fuel->second, *update.revision)) {
            applied.insert(*fuel);
            _fuelRevisions[playerID] = *update.revision;
        }
    }
    if (!applied.empty()) {
        model.updateFuels(applied, maxFuel);
        _session.syncHealth().noteHealthyCommunication();
    }

    const auto mine = update.baselines->find(myID);
    const auto listed = update.locations.find(myID);
    const double x = context.position.value_or(listed == update.locations.end() ? battle::UNSET : listed->second);
    // The order matters: acceptPosition is asked last, so an unsound budget or a missing position
    // never reaches it. This does not depend on the baseline being new, so a position can still be
    // taken from a repeated one.
    if (mine != update.baselines->end() && travelOf(mine->second, 0).hasSoundBudget() && std::isfinite(x) &&
        _fuel.acceptPosition(mine->second.generation.value_or(0))) {
        takePosition(x, mine->second.correctionReason, context.allowRecovery);
    }
    enforceBudgets();
    if (context.allowRecovery)
        _session.fire().sendIfWaiting();
}

bool Driving::applyMyBaseline(const FuelBaseline& baseline, int fuel, int revision) {
    const AimingTravelPrediction::Baseline travel = travelOf(baseline, revision);
    const bool wasReady = _fuel.ready();
    // An unsound travel budget ends the test before the fuel prediction is touched, and travel is
    // changed only once the fuel baseline is accepted. Both therefore move to the new baseline
    // together or not at all.
    if (!travel.hasSoundBudget() ||
        !_fuel.applyBaseline({*baseline.generation, *baseline.drivingMs, static_cast<double>(fuel), *baseline.remainder,
                              *baseline.drainPerSecond, revision})) {
        return false;
    }
    _travel.applyBaseline(travel);

    if (!_fuel.ready()) {
        // halt clears the held direction, so it is read before and put back after. On the first
        // such baseline it comes from the input, later from what was already held.
        const int held = wasReady ? _session.input().currentMoveDirection() : _heldRecoveryDirection;
        halt();
        _heldRecoveryDirection = held;
    }
    _lastAcceptedSequence = std::max(_lastAcceptedSequence, baseline.acceptedSequence.value_or(0));
    // Numbers never go back. With 28 next, an accepted 30 makes it 31, while an accepted 25 leaves
    // it at 28.
    _nextSequence = std::max(_nextSequence, _lastAcceptedSequence + 1);
    return true;
}

void Driving::takePosition(double x, const std::string& reason, bool allowRecovery) {
    // Measured before the tank is moved, as the distance would be lost afterwards.
    const double distance = std::abs(x - _session.me().myPosition());
    _session.me().stop();
    _session.controller().sync().forceUpdateLocations({{_session.myID(), x}});
    _session.hooks().onMyAuthoritativePositionUpdated(x);
    if (allowRecovery && distance >= REPORTED_CORRECTION_DISTANCE && !reason.empty() && reason != "none")
        TelemetryManager::instance().clientIssue(ClientIssue::MovementCorrection, IssueStatus::Observed, reason);

    // Taken out whatever follows, so one press resumes at most once. A waiting shot goes first:
    // its barrier falls to what the server has accepted, and the tank does not drive off again.
    const int held = std::exchange(_heldRecoveryDirection, 0);
    if (_session.fire().isWaiting()) {
        _session.fire().lowerBarrier(_lastAcceptedSequence);
    } else if (allowRecovery && held != 0 && isRecoverableMovementCorrection(reason) && mayDrive() &&
               _session.timer().isRunning()) {
        drive(held);
    }
}

void Driving::onMovementAck(const MovementAck& ack) {
    // An answer to an older generation describes movement that has since been reset, so it is
    // dropped whole.
    if (ack.epoch != _epoch || ack.baseline.generation.value_or(0) < _fuel.generation())
        return;
    const int myID = _session.myID();
    applyFuel({.fuels = {{myID, ack.fuel}},
               .maxFuel = ack.maxFuel,
               .epoch = ack.epoch,
               .revision = ack.fuelRevision,
               .baselines = battle::ByID<FuelBaseline>{{myID, ack.baseline}}},
              {.position = ack.corrected ? std::optional(ack.location) : std::nullopt, .allowRecovery = true});
    // applyFuel can return before it tries the shot, for instance when the update has no revision.
    // If the shot has already gone, this call finds none.
    _session.fire().sendIfWaiting();
}

void Driving::onPositionsDelta(const PositionsDelta& delta) {
    if (delta.epoch != _epoch)
        return;
    // The three lists are read side by side, so only as many entries count as the shortest one
    // has.
    const std::size_t count = std::min({delta.playerIDs.size(), delta.sequences.size(), delta.positions.size()});
    for (std::size_t index = 0; index < count; ++index) {
        const int playerID = delta.playerIDs[index];
        const int sequence = delta.sequences[index];
        int& lastSequence = _lastRemoteSequences[playerID];
        // After sequence 9, another 9 is skipped and 10 is taken. A sequence of 0 is not checked
        // for order and leaves the 9 in place.
        if (playerID == _session.myID() || (sequence > 0 && sequence <= lastSequence))
            continue;
        lastSequence = std::max(lastSequence, sequence);
        if (playerID < 0 && _session.state() == battle::BattleState::Aiming && GameLog::verbose()) {
            GameLog::print("[BOT_FIRE_DIAG][CLIENT]", "bot_delta_during_aiming", delta.epoch, playerID, sequence,
                           delta.positions[index], _session.controller().bots().getBotMovementDiagnostic());
        }
        if (std::isfinite(delta.positions[index])) {
            _session.controller().commands().setTankLocationGradually(playerID, delta.positions[index]);
            _session.syncHealth().noteHealthyCommunication();
        }
    }
}

}  // namespace brannoc
