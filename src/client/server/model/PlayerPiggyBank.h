#pragma once

// The piggy bank that the player's MVP badges fill, read from `PiggyBankData` by code that needs nothing else of it;
// `MvpPiggyBankState.h` is its writer's.

#include "protocol/PiggyBank.h"

#include <optional>

namespace brannoc::PlayerPiggyBank {

/// Nothing while the server tells of none.
const std::optional<MvpPiggyBankState>& state();

}  // namespace brannoc::PlayerPiggyBank
