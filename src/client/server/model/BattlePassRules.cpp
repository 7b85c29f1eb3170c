#include "client/server/model/BattlePassRules.h"

#include "battle/config/Rarity.h"
#include "platform/core/Text.h"
#include "protocol/BattlePass.h"
#include "protocol/RewardItems.h"

#include <algorithm>
#include <set>

namespace brannoc::BattlePassRules {
namespace {

constexpr int MAX_GIFT = 1'000'000;

template <class Test>
bool isListOf(const Value& list, Test test, std::size_t fewest = 0, std::size_t most = SIZE_MAX) {
    return list.isArray() && list.size() >= fewest && list.size() <= most && std::ranges::all_of(list.items(), test);
}

bool isAmount(const Value& value) {
    return integer(value, 0, INT32_MAX);
}

bool hasType(const Value& reward) {
    return reward[REWARD_ITEM_TYPE].isText();
}

bool validSeason(const Value& season) {
    return integer(season[KEY_PASS_SEASON_ID], 1) && integer(season[PASS_STARTS_AT], 1) &&
           integer(season[PASS_ENDS_AT], season[PASS_STARTS_AT].asInt64() + 1) &&
           (!season.has(PASS_SEASON_NUMBER) || integer(season[PASS_SEASON_NUMBER], 1));
}

bool validGoal(const Value& goal) {
    return integer(goal[PASS_MISSION_TARGET], 1) && integer(goal[PASS_MISSION_PROGRESS]) && integer(goal[PASS_XP]) &&
           goal[PASS_MISSION_COMPLETED].isBool();
}

bool validMission(const Value& mission) {
    return validGoal(mission) && mission[PASS_PART_ID].isText() &&
           fromWireName<PassMetric>(mission[PASS_MISSION_METRIC].textOr("")) &&
           integer(mission[PASS_MISSION_RELEASES_AT], 1);
}

/// The tiers are numbered in order, and agree with the state's XP and its count of earned tiers.
bool validRoad(const Value& state) {
    int number = 0;
    int earned = 0;
    std::int64_t sum = 0;
    const auto validTier = [&](const Value& tier) {
        if (tier[PASS_TIER] != ++number || !integer(tier[PASS_XP], 1))
            return false;
        sum += tier[PASS_XP].asInt64();
        earned += state[PASS_XP].asInt64() >= sum;
        return isListOf(tier[wireName(PassTrack::Free)], hasType, 1, PASS_MAX_LANE_REWARDS) &&
               isListOf(tier[wireName(PassTrack::Premium)], hasType, 1, PASS_MAX_LANE_REWARDS);
    };
    return isListOf(state[PASS_ROAD], validTier, 1, PASS_MAX_TIERS) &&
           integer(state[PASS_TOTAL_XP], sum, std::min(sum, MAX_INTEGER)) && integer(state[PASS_XP], 0, sum) &&
           state[PASS_EARNED_TIER] == earned;
}

bool validPart(const Value& part, const Value& state) {
    const std::string track = part[PASS_PART_TRACK].asText();
    if (!integer(part[PASS_TIER], 1, state[PASS_EARNED_TIER].asInt64()) || !fromWireName<PassTrack>(track))
        return false;
    const Value& lane = state[PASS_ROAD][static_cast<std::size_t>(part[PASS_TIER].asInt() - 1)][track];
    return integer(part[PASS_PART_ID], 1) && part[PASS_PART_SEASON_ID] == state[KEY_PASS_SEASON_ID] &&
           integer(part[PASS_PART_INDEX], 0, std::ssize(lane.items()) - 1) && part[PASS_PART_LOCKED].isBool() &&
           hasType(part[PASS_PART_REWARD]);
}

bool validParts(const Value& state) {
    std::set<std::int64_t> ids;
    std::set<std::string> places;
    return isListOf(state[PASS_UNCLAIMED_REWARDS], [&](const Value& part) {
        return validPart(part, state) && ids.insert(part[PASS_PART_ID].asInt64()).second &&
               places
                   .insert(
                       concat(part[PASS_TIER].asInt(), part[PASS_PART_TRACK].asText(), part[PASS_PART_INDEX].asInt()))
                   .second;
    });
}

}  // namespace

bool integer(const Value& value, std::int64_t minimum, std::int64_t maximum) {
    return value.isInteger() && value.asInt64() >= minimum && value.asInt64() <= maximum;
}

bool validState(const Value& state) {
    if (!state[PASS_AVAILABLE].isBool() || !state[PASS_ENABLED].isBool() || !integer(state[PASS_SERVER_TIME], 1) ||
        !isListOf(state[PASS_ARCHIVE], validSeason, 0, PASS_MAX_ARCHIVE))
        return false;
    if (state[PASS_AVAILABLE].isFalse())
        return state[PASS_UNCLAIMED_REWARDS] == Value::array();
    return validSeason(state) && integer(state[PASS_CONFIG_REVISION], 1) && integer(state[PASS_MINIMUM_LEVEL], 1) &&
           state[PASS_PREMIUM].isBool() && state[PASS_ELIGIBLE].isBool() && validRoad(state) && validParts(state) &&
           isListOf(state[PASS_MISSIONS], validMission) && validGoal(state[PASS_INTRO]);
}

bool validReceipt(const Value& receipt) {
    const Value& wild = receipt[PASS_RECEIPT_WILD_CARDS];
    const bool validWildCards =
        wild.isAbsent() || (integer(receipt[PASS_RECEIPT_WILD_REVISION], 1) &&
                            std::ranges::all_of(battle::COLLECTIBLE_RARITIES, [&](battle::Rarity rarity) {
                                return isAmount(wild[battle::nameOf(rarity)]);
                            }));
    const Value& selected = receipt[PASS_RECEIPT_SELECTED_OPTION];
    return integer(receipt[KEY_PASS_REWARD_ID], 1) && receipt[PASS_RECEIPT_REPLAYED].isBool() &&
           receipt[PASS_RECEIPT_GRANTED].isObject() && (selected.isAbsent() || selected.isText()) &&
           std::ranges::all_of(receipt[PASS_RECEIPT_GRANTED].members(), isAmount, &Value::Member::value) &&
           validWildCards && integer(receipt[PASS_RECEIPT_WILD_UNLOCK_LEVEL], 1) &&
           receipt[PASS_RECEIPT_WILD_ENABLED].isBool();
}

bool validClanGiftReceipt(const Value& receipt) {
    return integer(receipt[KEY_PASS_PURCHASE_ID], 1) && integer(receipt[PASS_GIFT_COINS], 1, MAX_GIFT) &&
           receipt[PASS_GIFT_CLAIMED].isTrue() && receipt[PASS_RECEIPT_REPLAYED].isBool() &&
           receipt[PASS_RECEIPT_GRANTED] ==
               (receipt[PASS_RECEIPT_REPLAYED].isTrue() ? Value(0) : receipt[PASS_GIFT_COINS]) &&
           isAmount(receipt[PASS_GIFT_BALANCE]);
}

std::optional<PassClaimReceipt> receipt(const Value& receipt) {
    return validReceipt(receipt) ? std::optional(readPassReceipt(receipt)) : std::nullopt;
}

std::optional<ClanGiftReceipt> clanGiftReceipt(const Value& receipt) {
    return validClanGiftReceipt(receipt) ? std::optional(readClanGiftReceipt(receipt)) : std::nullopt;
}

const RewardOption* option(const RewardItem& reward, std::string_view optionId) {
    const auto found = std::ranges::find(reward.options, optionId, &RewardOption::id);
    return found == reward.options.end() ? nullptr : &*found;
}

RewardItem claimedChest(const RewardItem& reward, std::string_view optionId) {
    const RewardOption* chosen = option(reward, optionId);
    const RewardItem& item = chosen && chosen->items.size() == 1 ? chosen->items.front() : reward;
    return item.type == RewardItem::Type::Chest ? item : RewardItem();
}

}  // namespace brannoc::BattlePassRules
