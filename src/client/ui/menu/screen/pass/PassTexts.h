#pragma once

/// What the battle pass's views say about its state.

#include "client/server/model/PassState.h"
#include "client/ui/menu/reward/BattlePassView.h"

namespace brannoc::pass {

// These three need the manager to hold a season.
/// The unclaimed part's reward, or else the road's.
const RewardItem& rewardAt(PassPlace place);
RewardStatus statusAt(PassPlace place);
std::string hintAt(PassPlace place);
/// Of a whole lane: whatever in it most wants attention.
RewardStatus laneStatus(int tier, PassTrack track);

/// Empty for no reason.
std::string errorText(const std::string& reason);
/// "3 days", or "1:02:03" within the last day.
std::string duration(std::int64_t milliseconds);
std::string modeNames(const std::vector<std::string>& modes);
std::string rulesText(const std::optional<PassEarningRules>& earningRules);

}  // namespace brannoc::pass
