#pragma once

// The state of a battle as the room tells it beside the turn and state that it announces (protocol/StateHeading.h): its
// fuels and the bots' aims, as records that the server writes and the client reads through the pairs below. The readers
// take the message as a document, since a stored battle keeps each state as one and plays it through the same readers;
// what is absent or of another type reads as its fallback.

#include "platform/net/TypedObject.h"
#include "protocol/Reading.h"
#include "protocol/TurnState.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

/// How far one tank may still drive. What is absent stays absent: a baseline counts only when it is complete.
struct FuelBaseline {
    bool operator==(const FuelBaseline&) const = default;

    std::optional<int> generation;
    std::optional<int> acceptedSequence;
    /// The driving that the server has processed in that generation.
    std::optional<double> drivingMs;
    /// The part of a unit that is burnt but not yet taken off the whole-number fuel.
    std::optional<double> remainder;
    std::optional<double> drainPerSecond;
    // Only the player's own baseline has these.
    std::optional<double> aimingMoveAmount;
    std::optional<double> aimingMoveRemaining;
    /// Written apart, with a driving that the server has corrected.
    std::string correctionReason;
};

/// The fuels of every tank, which a snapshot carries and a fuel sync is alone.
struct FuelState {
    bool operator==(const FuelState&) const = default;

    int epoch = 0;
    std::optional<int> revision;
    std::optional<int> maxFuel;
    RecordsById<int> fuels;
    /// Nothing unless the message holds a baselines object.
    std::optional<RecordsById<FuelBaseline>> baselines;
    /// The receiver's own movement and fuel figures, which the message may tell beside the baselines.
    FuelBaseline own;
};

/// The state of a turn that a bots' aim record is meant for, and how long it holds, in milliseconds from reception.
struct BotAimDeadline {
    bool operator==(const BotAimDeadline&) const = default;

    int turnNum = 0;
    battle::BattleState state = battle::BattleState::None;
    int remainingMs = 0;
    /// The part of that time which is kept for delivering the bots' controls.
    int deliveryMarginMs = 0;
};

/// How the bots are seen to search for their aim in a state.
struct BotAimTiming : BotAimDeadline {
    bool operator==(const BotAimTiming&) const = default;

    int preDeadlineMs = 0;
    /// The barrels only look as if they search: the bots' aims are not taken in this state.
    bool cosmeticAim = false;
    bool naturalPreparation = false;
    std::vector<int> botIDs;
};

/// The turn of one bot's barrel.
struct BotAimTurn : BotAimDeadline {
    bool operator==(const BotAimTurn&) const = default;

    double fromAngle = 0;
    double targetAngle = 0;
    int durationMs = 0;
    bool finalDecision = false;
    /// A smooth turn is a slice of a longer motion, which the fields below describe; only such a turn writes them.
    bool smooth = false;
    int startDelayMs = 0;
    int motionElapsedMs = 0;
    int motionDurationMs = 0;
    /// Where the whole motion began; the turn's own start if absent.
    std::optional<double> motionFromAngle;
};

TypedObject fuelBaselineDocument(const FuelBaseline& baseline);
FuelBaseline readFuelBaseline(const Value& record);

TypedObject fuelStateDocument(const FuelState& state);
/// From any message that carries fuels, beside what else it holds.
FuelState readFuelState(const Value& message);

TypedObject botAimTimingDocument(const BotAimTiming& timing);
/// Nothing unless given an object.
std::optional<BotAimTiming> readBotAimTiming(const Value& record);

TypedObject botAimTurnDocument(const BotAimTurn& turn);
BotAimTurn readBotAimTurn(const Value& record);

}  // namespace brannoc
