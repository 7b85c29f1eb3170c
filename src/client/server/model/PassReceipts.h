#pragma once

/// Reads what the server gives for a claim through the battle pass's request: a reward of the road, or a clan's gift.
/// Each reads nothing from a receipt that fails the pass's checks, so that nothing acts on one.

#include "protocol/BattlePass.h"

#include <optional>

namespace brannoc {

std::optional<PassClaimReceipt> readPassClaimReceipt(const Value& receipt);
std::optional<ClanGiftReceipt> readClanGiftReceipt(const Value& receipt);

}  // namespace brannoc
