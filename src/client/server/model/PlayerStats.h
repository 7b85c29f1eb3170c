#pragma once

// What the server reports of the player's balances and progress.

#include "client/server/model/BattleAccess.h"
#include "protocol/MissionRewardStatus.h"
#include "protocol/NameChangeQuota.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

struct Balances {
    int gem = 0;
    int coin = 0;
    int xp = 0;
    /// The XP before, as `UserData` gives it back when it takes these, for those that animate the gain.
    std::optional<int> previousXP;
};

/// What an answer says of the balances: what it leaves out stays as the player has it.
struct BalanceUpdate {
    std::optional<int> gem;
    std::optional<int> coin;
    std::optional<int> xp;
};

struct UserStats : Balances {
    int medal = 0;
    int medalAth = 0;
    std::optional<int> totalBattles;
    BattleAccess battleAccess;
    bool soloBotOnlyMatchmaking = false;
    std::optional<bool> interstitialAdsDisabled;
    std::optional<NameChangeQuota> nameChanges;
    MissionRewardStatus missions;
};

}  // namespace brannoc
