#pragma once

// The server's account of how far each tank may still drive, which the client's predictions start from.

#include "battle/model/Battlefield.h"
#include "protocol/BattleState.h"

#include <optional>

namespace brannoc {

struct FuelUpdate {
    /// From the fuels of any message that carries them (battle data, a snapshot, a refresh or a fuel sync), and where
    /// the same message puts each tank.
    static FuelUpdate of(FuelState state, battle::ByID<double> locations);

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
