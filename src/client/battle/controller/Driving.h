#pragma once

/// The player's driving. The tank moves at once, within the fuel and the aiming travel that are predicted here, and
/// reports where it is in numbered samples, which the server acknowledges or corrects.
///
/// The server numbers each phase of movement with an epoch. Within one, a new generation means that it has reset the
/// player's movement, and the tank stands still until it is told where.

#include <optional>
#include <vector>

#include "protocol/TurnState.h"

#include "client/battle/controller/AimingTravelPrediction.h"
#include "client/battle/controller/MovementFuelPrediction.h"
#include "client/server/battle/FuelUpdate.h"

namespace brannoc {

class BattleSession;
struct MovementAck;
struct PositionsDelta;
struct StateChange;

struct FuelContext {
    /// Where the server has the tank, if the update's own locations do not say.
    std::optional<double> position;
    /// The update answers the player's driving, which may go on after a correction.
    bool allowRecovery = false;
};

class Driving {
public:
    explicit Driving(BattleSession& session) : _session(session) {}

    /// From the battle's data.
    void start();
    /// Steps the world, with the player's tank driving only as long as it can afford.
    void stepWorld(double dt);

    // The player
    void onMoveMyTank(int direction);
    /// Stops the tank, and tells the server where.
    void stop();
    void stopIfDriving();
    /// Stops it without a word.
    void halt();
    void refreshInput();
    void refreshFuelGauge();

    // The turn
    void leaveState(const StateChange& change);
    void enterState();
    /// The same tanks in another order are the same list, which is not applied again.
    void setFrozenTankIds(std::vector<int> tankIds);
    /// After a jump in a replay, the next list is applied whatever it holds.
    void forgetFrozenList() { _lastFrozenTankIds.reset(); }

    // The server
    void beginEpoch(int epoch);
    /// Nobody drives until the next baseline.
    void discardPredictions();
    void applyFuel(const FuelUpdate& update, const FuelContext& context = {});
    void onMovementAck(const MovementAck& ack);
    void onPositionsDelta(const PositionsDelta& delta);

    int epoch() const { return _epoch; }
    /// Of an epoch that the driving has left behind; a message without one is of none.
    bool isPast(std::optional<int> epoch) const { return epoch && *epoch < _epoch; }
    int generation() const { return _fuel.generation(); }
    int lastSentSequence() const { return _nextSequence - 1; }
    int lastAcceptedSequence() const { return _lastAcceptedSequence; }
    /// Whether a shot must still wait for the sample of this number.
    bool holdsFireBack(int awaitedSequence) const;

private:
    bool isMovementInputState(battle::BattleState state) const;
    bool isAimingTravelPhase() const;
    bool hasTravel() const { return !isAimingTravelPhase() || _travel.remaining() > 0; }
    bool canAffordDriving() const { return _fuel.hasAvailableFuel() && hasTravel(); }
    bool mayDrive() const;
    void drive(int direction);
    void sendSample(int direction);
    void enforceBudgets();
    bool applyMyBaseline(const FuelBaseline& baseline, int fuel, int revision);
    void takePosition(double x, const std::string& reason, bool allowRecovery);

    BattleSession& _session;
    MovementFuelPrediction _fuel;
    AimingTravelPrediction _travel;
    int _epoch = 0;
    int _nextSequence = 1;
    int _lastAcceptedSequence = 0;
    int _lastSentDirection = 0;
    /// To go on with once the server has said where a new generation starts.
    int _heldRecoveryDirection = 0;
    bool _isFrozen = false;
    std::optional<std::vector<int>> _lastFrozenTankIds;
    battle::ByID<int> _fuelRevisions;
    battle::ByID<int> _lastRemoteSequences;
    /// Of an epoch that has yet to begin.
    std::optional<FuelUpdate> _pendingFuelUpdate;
};

}  // namespace brannoc
