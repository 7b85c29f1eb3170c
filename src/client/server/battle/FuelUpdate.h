#pragma once

// The server's account of how far each tank may still drive, which the client's predictions start from.

#include "battle/model/Battlefield.h"
#include "protocol/BattleState.h"

#include <optional>

namespace brannoc {

class Value;

/// Nothing unless the message holds a baselines object.
std::optional<battle::ByID<FuelBaseline>> readFuelBaselines(const Value& message);

struct FuelUpdate {
    /// From any message that carries fuels: battle data, a snapshot, a refresh or a fuel sync.
    static FuelUpdate read(const Value& message);
    /// The same, with the fuels already read from the message.
    static FuelUpdate read(FuelState state, const Value& message);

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
