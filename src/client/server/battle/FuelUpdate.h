#pragma once

// The server's account of how far each tank may still drive, which the client's predictions start from.

#include "battle/model/Battlefield.h"

#include <optional>
#include <string>

namespace brannoc {

class Value;

/// What is absent stays absent: a baseline counts only when it is complete.
struct FuelBaseline {
    static FuelBaseline read(const Value& record);

    std::optional<int> generation;
    /// The driving that the server has processed in that generation.
    std::optional<double> drivingMs;
    /// The part of a unit that is burnt but not yet taken off the whole-number fuel.
    std::optional<double> remainder;
    std::optional<double> drainPerSecond;

    // Only the player's own baseline has these.
    std::optional<double> aimingMoveAmount;
    std::optional<double> aimingMoveRemaining;
    std::optional<int> acceptedSequence;
    std::string correctionReason;
};

/// Nothing unless the message holds a baseline object.
std::optional<battle::ByID<FuelBaseline>> readFuelBaselines(const Value& message);

struct FuelUpdate {
    /// From any message that carries fuels: battle data, a snapshot, a refresh or a fuel sync.
    static FuelUpdate read(const Value& message);

    battle::ByID<int> fuels;
    /// When absent, fuels that come loose say 0; a snapshot's leave it open.
    std::optional<int> maxFuel;
    int epoch = 0;
    std::optional<int> revision;
    /// The message's own, outside the baselines.
    std::optional<int> acceptedSequence;
    /// The message's own movement and fuel figures, outside the baselines.
    FuelBaseline own;
    std::optional<battle::ByID<FuelBaseline>> baselines;
    battle::ByID<double> locations;
};

}  // namespace brannoc
