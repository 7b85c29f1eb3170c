/*
 * Reads battle pass documents and lets through only those whose parts agree with each other. Each
 * public reader parses first and then runs its check, so a caller gets a consistent record or
 * nothing. For a state, the order of checks matters: the road is proved first, and the unclaimed
 * rewards are then looked up in it by tier. The last two functions work on a single reward, to
 * find a chosen option and the chest it yields.
 */
#include "client/server/model/BattlePassRules.h"

#include "battle/config/Rarity.h"
#include "platform/core/Text.h"
#include "protocol/BattlePass.h"
#include "protocol/RewardItems.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace brannoc::BattlePassRules {
namespace {

constexpr std::int64_t MAX_INTEGER = MAX_FEATURE_ID;
constexpr int MAX_GIFT = 1'000'000;

bool validSeason(const PassSeason& season) {
    return season.seasonId >= 1 && season.startsAt >= 1 && season.endsAt > season.startsAt;
}

// The intro goal is held to this alone; a mission must also have a release time.
bool validGoal(const PassMissionRecord& goal) {
    return goal.target >= 1;
}

bool validMission(const PassMissionRecord& mission) {
    return validGoal(mission) && mission.releasesAt >= 1;
}

template <class Item>
bool fits(const std::vector<Item>& list, std::size_t fewest, std::size_t most) {
    return list.size() >= fewest && list.size() <= most;
}

/// The tiers are numbered in order, and agree with the state's XP and its count of earned tiers.
bool validRoad(const PassStateRecord& state) {
    int number = 0;
    int earned = 0;
    std::int64_t sum = 0;
    // Keeps running totals across the tiers, so it has to see them in order and once each. With
    // tiers of 100, 200 and 300 XP and a state at 300 XP, the sums are 100, 300 and 600: two tiers
    // are earned, and totalXp must be 600.
    const auto validTier = [&](const PassRoadTier& tier) {
        if (tier.tier != ++number || tier.xp < 1)
            return false;
        sum += tier.xp;
        earned += state.xp >= sum;
        return fits(tier.free, 1, PASS_MAX_LANE_REWARDS) && fits(tier.premium, 1, PASS_MAX_LANE_REWARDS);
    };
    // The totals are complete only once all_of has passed each tier, so the comparisons with them
    // come after it.
    return fits(state.road, 1, PASS_MAX_TIERS) && std::ranges::all_of(state.road, validTier) && state.totalXp == sum &&
           sum <= MAX_INTEGER && state.xp <= sum && state.earnedTier == earned;
}

bool validPart(const PassRewardPart& part, const PassStateRecord& state) {
    if (part.tier < 1 || part.tier > state.earnedTier)
        return false;
    // In range only because validRoad has matched earnedTier to a count of the road's own tiers.
    const std::vector<Value>& lane = state.road[static_cast<std::size_t>(part.tier - 1)].lane(part.track);
    return part.id >= 1 && part.seasonId == state.seasonId && part.index < std::ssize(lane);
}

bool validParts(const PassStateRecord& state) {
    std::set<std::int64_t> ids;
    std::set<std::tuple<int, PassTrack, int>> places;
    // An insertion that finds its key taken reports false, so a repeated id, or two parts for the
    // same tier, track and index, fail the whole state.
    return std::ranges::all_of(state.unclaimedRewards, [&](const PassRewardPart& part) {
        return validPart(part, state) && ids.insert(part.id).second &&
               places.emplace(part.tier, part.track, part.index).second;
    });
}

/// Wild cards come with their revision and a balance for each rarity that is collected.
bool validReceipt(const PassClaimReceipt& receipt) {
    // Looks inside wildCards, so it may run only after they are known to be present.
    const auto held = [&](battle::Rarity rarity) { return receipt.wildCards->contains(battle::nameOf(rarity)); };
    const bool validWildCards =
        !receipt.wildCards || (receipt.wildRevision >= 1 && std::ranges::all_of(battle::COLLECTIBLE_RARITIES, held));
    return receipt.rewardId >= 1 && validWildCards && receipt.wildUnlockLevel >= 1;
}

/// It grants the gift's coins the first time, and nothing after.
bool validClanGiftReceipt(const ClanGiftReceipt& receipt) {
    return receipt.purchaseId >= 1 && receipt.coins >= 1 && receipt.coins <= MAX_GIFT &&
           receipt.granted == (receipt.replayed ? 0 : receipt.coins);
}

bool validState(const PassStateRecord& state) {
    if (state.serverTime < 1 || state.archive.size() > PASS_MAX_ARCHIVE ||
        !std::ranges::all_of(state.archive, validSeason))
        return false;
    // Without a running pass, the season, road and missions go unchecked, but nothing may be left
    // to claim. The server time and the archive are checked either way.
    if (!state.available)
        return state.unclaimedRewards.empty();
    return validSeason(state) && state.configRevision >= 1 && state.minimumLevel >= 1 && validRoad(state) &&
           validParts(state) && std::ranges::all_of(state.missions, validMission) && validGoal(state.intro);
}

}  // namespace

std::optional<PassStateRecord> state(const Value& document) {
    std::optional<PassStateRecord> read = readPassState(document);
    return read && validState(*read) ? read : std::nullopt;
}

std::optional<PassClaimReceipt> receipt(const Value& document) {
    std::optional<PassClaimReceipt> read = readPassReceipt(document);
    return read && validReceipt(*read) ? read : std::nullopt;
}

std::optional<ClanGiftReceipt> clanGiftReceipt(const Value& document) {
    const std::optional<ClanGiftReceipt> read = readClanGiftReceipt(document);
    return read && validClanGiftReceipt(*read) ? read : std::nullopt;
}

const RewardOption* option(const RewardItem& reward, std::string_view optionId) {
    // The result points into the reward's own options, so it lasts no longer than they do.
    const auto found = std::ranges::find(reward.options, optionId, &RewardOption::id);
    return found == reward.options.end() ? nullptr : &*found;
}

RewardItem claimedChest(const RewardItem& reward, std::string_view optionId) {
    const RewardOption* chosen = option(reward, optionId);
    // An option with exactly one item is judged by that item. With no match, or with several
    // items, the reward itself is judged, and counts only if it is a chest.
    const RewardItem& item = chosen && chosen->items.size() == 1 ? chosen->items.front() : reward;
    return item.type == RewardItem::Type::Chest ? item : RewardItem();
}

}  // namespace brannoc::BattlePassRules
