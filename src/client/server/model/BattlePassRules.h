#pragma once

/// The checks that the battle pass's answers must pass before anything acts on them. None of them throws.

#include "client/server/model/FeatureAnswer.h"
#include "client/server/model/RewardItem.h"
#include "protocol/BattlePass.h"

namespace brannoc::BattlePassRules {

/// A reward of an unknown type leaves a state valid: it is shown as needing an update. Nothing of a state that fails
/// its checks.
std::optional<PassStateRecord> state(const Value& document);
// Each reads nothing from a receipt that fails its checks, so that nothing acts on one.
std::optional<PassClaimReceipt> receipt(const Value& receipt);
std::optional<ClanGiftReceipt> clanGiftReceipt(const Value& receipt);

/// Null unless the reward is a choice with that option.
const RewardOption* option(const RewardItem& reward, std::string_view optionId);
/// The chest that is all that a claim yields; otherwise a reward whose chest id and grade are 0.
RewardItem claimedChest(const RewardItem& reward, std::string_view optionId);

}  // namespace brannoc::BattlePassRules
