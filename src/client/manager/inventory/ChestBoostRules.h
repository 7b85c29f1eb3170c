#pragma once

// When a boost can be used. The server decides; these rules only colour buttons and explain refusals.
// The state is null until the first snapshot.

#include "client/manager/inventory/InventoryState.h"

namespace brannoc::ChestBoostRules {

bool valid(std::string_view id);
/// The boost that a reward key such as "boost_master_key" stands for.
std::optional<std::string> rewardId(std::string_view key);

/// Why the boost cannot be used, on that chest if one is named; empty when it can.
std::string_view reason(const InventoryState* state, std::string_view id, int userChestId = 0);

/// The chest that this result's master key has made ready, or null.
const InventoryChest* masterKeyReadyChest(const InventoryState* state, const InventoryResult& result);

}  // namespace brannoc::ChestBoostRules
