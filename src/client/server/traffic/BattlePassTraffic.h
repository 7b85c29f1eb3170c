#pragma once

// The battle pass's one request, by which a clan's gifts are claimed as well.

#include "client/server/hub/Traffic.h"
#include "client/server/model/FeatureAnswer.h"
#include "client/server/model/PassState.h"

namespace brannoc {

struct PassRequest;

/// The record of its action, read once and checked: each is nothing unless the answer is a success of that action and
/// its data passes the pass's checks.
struct PassAnswer : FeatureAnswer {
    /// Nothing for an action that this game does not know.
    std::optional<PassAction> kind;
    std::optional<PassState> state;
    std::optional<PassClaimReceipt> receipt;
    std::optional<ClanGiftReceipt> clanGift;
};
inline constexpr EventType<PassAnswer> BATTLE_PASS{"BATTLE_PASS"};

/// Each sender says whether its request left, and throws std::invalid_argument for an id outside 0 to 2^53 - 1.
class BattlePassTraffic final : public Traffic {
public:
    static BattlePassTraffic& instance();
    BattlePassTraffic();

    /// 0 is the current season.
    bool requestState(std::int64_t seasonId, std::string_view token);
    bool requestClaim(std::int64_t rewardId, std::string_view optionId, std::string_view token);
    bool requestClanGift(std::int64_t purchaseId, std::string_view token);

private:
    bool requestBattlePass(const PassRequest& request);
};

}  // namespace brannoc
