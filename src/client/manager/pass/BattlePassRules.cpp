/*
 * Checks the raw battle pass documents before they are turned into typed values, and finds what a
 * chosen reward option yields. A state passes as a whole or not at all: validState joins small
 * checks of the season, the goals, the road and the unclaimed parts, and the order counts, as
 * validPart looks into a road that validRoad has already accepted. Receipts of claims and of clan
 * gifts have checks of their own. Nothing is remembered between calls.
 */
#include "client/manager/pass/BattlePassRules.h"

#include "platform/core/Text.h"
#include "protocol/BattlePass.h"

#include <algorithm>
#include <set>

namespace brannoc::BattlePassRules {
namespace {

constexpr int MAX_GIFT = 1'000'000;

// The size is tested before the items are. The test may carry counters or sets from one item to
// the next, as validRoad and validParts do.
template <class Test>
bool isListOf(const Value& list, Test test, std::size_t fewest = 0, std::size_t most = SIZE_MAX) {
    return list.isArray() && list.size() >= fewest && list.size() <= most && std::ranges::all_of(list.items(), test);
}

bool isAmount(const Value& value) {
    return integer(value, 0, INT32_MAX);
}

bool hasType(const Value& reward) {
    return reward["type"].isText();
}

// A season lasts at least one unit of time: with startsAt 100, the smallest endsAt that passes is
// 101. The number may be missing, but not wrong.
bool validSeason(const Value& season) {
    return integer(season["seasonId"], 1) && integer(season["startsAt"], 1) &&
           integer(season["endsAt"], season["startsAt"].asInt64() + 1) &&
           (!season.has("seasonNumber") || integer(season["seasonNumber"], 1));
}

bool validGoal(const Value& goal) {
    return integer(goal["target"], 1) && integer(goal["progress"]) && integer(goal["xp"]) && goal["completed"].isBool();
}

bool validMission(const Value& mission) {
    return validGoal(mission) && mission["id"].isText() &&
           (mission["metric"] == "battles" || mission["metric"] == "wins") && integer(mission["releasesAt"], 1);
}

/// The tiers are numbered in order, and agree with the state's XP and its count of earned tiers.
bool validRoad(const Value& state) {
    // The walk over the road fills these three, so they mean nothing until isListOf has returned
    // true.
    int number = 0;
    int earned = 0;
    std::int64_t sum = 0;
    const auto validTier = [&](const Value& tier) {
        if (tier["tier"] != ++number || !integer(tier["xp"], 1))
            return false;
        sum += tier["xp"].asInt64();
        // Adds one for each tier whose running cost is covered. With tiers of 100, 150 and 200 and
        // an XP of 260, the sums are 100, 250 and 450, so earned ends at 2.
        earned += state["xp"].asInt64() >= sum;
        return isListOf(tier["free"], hasType, 1, PASS_MAX_LANE_REWARDS) &&
               isListOf(tier["premium"], hasType, 1, PASS_MAX_LANE_REWARDS);
    };
    // The road must stay the first operand, since the others use its sums. totalXp has to equal
    // the sum exactly; a sum above MAX_INTEGER leaves an empty range, so the state is refused.
    return isListOf(state["road"], validTier, 1, PASS_MAX_TIERS) &&
           integer(state["totalXp"], sum, std::min(sum, MAX_INTEGER)) && integer(state["xp"], 0, sum) &&
           state["earnedTier"] == earned;
}

bool validPart(const Value& part, const Value& state) {
    const std::string track = part["track"].asText();
    // The upper bound limits parts to earned tiers, and also keeps the index into the road below
    // within its end, because validRoad has matched earnedTier to the tiers.
    if (!integer(part["tier"], 1, state["earnedTier"].asInt64()) || (track != "free" && track != "premium"))
        return false;
    const Value& lane = state["road"][static_cast<std::size_t>(part["tier"].asInt() - 1)][track];
    return integer(part["id"], 1) && part["season_id"] == state["seasonId"] &&
           integer(part["part_index"], 0, std::ssize(lane.items()) - 1) && part["locked"].isBool() &&
           hasType(part["reward"]);
}

bool validParts(const Value& state) {
    std::set<std::int64_t> ids;
    std::set<std::string> places;
    // Neither an id nor a place may occur twice. The place's key reads like 3free0, where the
    // track's word keeps the two numbers apart.
    return isListOf(state["unclaimedRewards"], [&](const Value& part) {
        return validPart(part, state) && ids.insert(part["id"].asInt64()).second &&
               places.insert(concat(part["tier"].asInt(), part["track"].asText(), part["part_index"].asInt())).second;
    });
}

}  // namespace

bool integer(const Value& value, std::int64_t minimum, std::int64_t maximum) {
    return value.isInteger() && value.asInt64() >= minimum && value.asInt64() <= maximum;
}

bool validState(const Value& state) {
    if (!state["available"].isBool() || !state["enabled"].isBool() || !integer(state["serverTime"], 1) ||
        !isListOf(state["archive"], validSeason, 0, PASS_MAX_ARCHIVE))
        return false;
    // Without a season its fields are not looked at, but the list of unclaimed rewards must still
    // be there and be empty.
    if (state["available"].isFalse())
        return state["unclaimedRewards"] == Value::array();
    return validSeason(state) && integer(state["configRevision"], 1) && integer(state["minimumLevel"], 1) &&
           state["premium"].isBool() && state["eligible"].isBool() && validRoad(state) && validParts(state) &&
           isListOf(state["missions"], validMission) && validGoal(state["intro"]);
}

bool validReceipt(const Value& receipt) {
    const Value& wild = receipt["wildCartridges"];
    // The wild cards may be left out; when they are there, the revision and all four amounts are
    // required.
    const bool validWildCards =
        wild.isAbsent() || (integer(receipt["wildRevision"], 1) && isAmount(wild["common"]) && isAmount(wild["rare"]) &&
                            isAmount(wild["epic"]) && isAmount(wild["legendary"]));
    const Value& selected = receipt["selectedOption"];
    return integer(receipt["rewardId"], 1) && receipt["replayed"].isBool() && receipt["granted"].isObject() &&
           (selected.isAbsent() || selected.isText()) &&
           std::ranges::all_of(receipt["granted"].members(), isAmount, &Value::Member::value) && validWildCards &&
           integer(receipt["wildConversionUnlockLevel"], 1) && receipt["wildConversionEnabled"].isBool();
}

// A replayed receipt must say that nothing more was granted. For 500 coins, granted is 500 the
// first time and 0 on a replay.
bool validClanGiftReceipt(const Value& receipt) {
    return integer(receipt["purchaseId"], 1) && integer(receipt["coins"], 1, MAX_GIFT) && receipt["claimed"].isTrue() &&
           receipt["replayed"].isBool() &&
           receipt["granted"] == (receipt["replayed"].isTrue() ? Value(0) : receipt["coins"]) &&
           isAmount(receipt["balance"]);
}

// The result points into the reward's own options, so it must not outlive the reward. It is null
// for an unknown id.
const RewardOption* option(const RewardItem& reward, std::string_view optionId) {
    const auto found = std::ranges::find(reward.options, optionId, &RewardOption::id);
    return found == reward.options.end() ? nullptr : &*found;
}

RewardItem claimedChest(const RewardItem& reward, std::string_view optionId) {
    const RewardOption* chosen = option(reward, optionId);
    // An option that holds exactly one item stands for the reward. With no such option, or one of
    // several items, the reward itself is looked at, and an empty item is returned unless the
    // outcome is a chest.
    const RewardItem& item = chosen && chosen->items.size() == 1 ? chosen->items.front() : reward;
    return item.type == RewardItem::Type::Chest ? item : RewardItem();
}

}  // namespace brannoc::BattlePassRules
