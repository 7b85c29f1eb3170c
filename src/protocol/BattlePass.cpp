#include "protocol/BattlePass.h"

#include "platform/net/TypedObject.h"
#include "protocol/PassChestPreviews.h"
#include "protocol/Reading.h"
#include "protocol/RewardAmount.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace brannoc {
namespace {

using enum PassAction;

Value roadTierDocument(const PassRoadTier& tier) {
    return Value::object({{PASS_XP, tier.xp},
                          {std::string(wireName(PassTrack::Free)), tier.free},
                          {std::string(wireName(PassTrack::Premium)), tier.premium},
                          {PASS_TIER, tier.tier}});
}

Value rewardPartDocument(const PassRewardPart& part) {
    return Value::object({{PASS_PART_ID, part.id},
                          {PASS_PART_SEASON_ID, part.seasonId},
                          {PASS_TIER, part.tier},
                          {PASS_PART_TRACK, wireName(part.track)},
                          {PASS_PART_INDEX, part.index},
                          {PASS_PART_LOCKED, part.locked},
                          {PASS_PART_REWARD, part.reward}});
}

}  // namespace

TypedObject passRequestFields(const PassRequest& request) {
    TypedObject fields{{KEY_PASS_ACTION, wireName(request.action)}, {KEY_PASS_TOKEN, request.token}};
    switch (request.action) {
        case State: fields.put(KEY_PASS_SEASON_ID, request.seasonId); break;
        case Claim: fields.put(KEY_PASS_REWARD_ID, request.rewardId).put(KEY_PASS_OPTION_ID, request.optionId); break;
        case ClanGift: fields.put(KEY_PASS_PURCHASE_ID, request.purchaseId); break;
    }
    return fields;
}

std::optional<PassRequest> readPassRequest(const TypedObject& params) {
    const std::optional<PassAction> action = fromWireName<PassAction>(params.getString(KEY_PASS_ACTION));
    if (!action)
        return std::nullopt;
    return PassRequest{.action = *action,
                       .token = params.getString(KEY_PASS_TOKEN),
                       .seasonId = params.getLong(KEY_PASS_SEASON_ID),
                       .rewardId = params.getLong(KEY_PASS_REWARD_ID),
                       .optionId = params.getString(KEY_PASS_OPTION_ID),
                       .purchaseId = params.getLong(KEY_PASS_PURCHASE_ID)};
}

PassSeason readPassSeason(const Value& season) {
    return {.seasonId = season[KEY_PASS_SEASON_ID].asInt64(),
            .seasonNumber = season[PASS_SEASON_NUMBER].asInt64(),
            .startsAt = season[PASS_STARTS_AT].asInt64(),
            .endsAt = season[PASS_ENDS_AT].asInt64(),
            .earnedTier = season[PASS_EARNED_TIER].asInt()};
}

PassRoadTier readPassRoadTier(const Value& tier) {
    return {.xp = tier[PASS_XP].asInt64(),
            .free = tier[wireName(PassTrack::Free)].items(),
            .premium = tier[wireName(PassTrack::Premium)].items(),
            .tier = tier[PASS_TIER].asInt()};
}

PassRewardPart readPassRewardPart(const Value& part) {
    return {.id = part[PASS_PART_ID].asInt64(),
            .seasonId = part[PASS_PART_SEASON_ID].asInt64(),
            .tier = part[PASS_TIER].asInt(),
            .track = readWireName<PassTrack>(part[PASS_PART_TRACK]).value_or(PassTrack::Premium),
            .index = part[PASS_PART_INDEX].asInt(),
            .locked = part[PASS_PART_LOCKED].isTrue(),
            .reward = part[PASS_PART_REWARD]};
}

PassMissionRecord readPassMission(const Value& mission) {
    const Value& day = mission[PASS_MISSION_RELEASE_DAY];
    const Value& modes = mission[PASS_MISSION_MODES];
    return {.id = mission[PASS_MISSION_ID].asText(),
            .metric = readWireName<PassMetric>(mission[PASS_MISSION_METRIC]),
            .target = mission[PASS_MISSION_TARGET].asInt64(),
            .xp = mission[PASS_XP].asInt64(),
            .releaseDay = day.isAbsent() ? std::nullopt : std::optional(day.asInt()),
            .modes = modes.isAbsent() ? std::nullopt : std::optional(modes.asTexts()),
            .progress = mission[PASS_MISSION_PROGRESS].asInt64(),
            .completed = mission[PASS_MISSION_COMPLETED].isTrue(),
            .releasesAt = mission[PASS_MISSION_RELEASES_AT].asInt64()};
}

PassStanding readPassStanding(const Value& state) {
    PassStanding standing{
        .available = state[PASS_AVAILABLE].isTrue(),
        .enabled = state[PASS_ENABLED].isTrue(),
        .serverTime = state[PASS_SERVER_TIME].asInt64(),
        .archive = readAll(state[PASS_ARCHIVE], readPassSeason),
        .configRevision = state[PASS_CONFIG_REVISION].asInt64(),
        .minimumLevel =
            static_cast<int>(std::clamp<std::int64_t>(state[PASS_MINIMUM_LEVEL].asInt64(), INT32_MIN, INT32_MAX)),
        .eligible = state[PASS_ELIGIBLE].isTrue(),
        .premium = state[PASS_PREMIUM].isTrue(),
        .xp = state[PASS_XP].asInt64(),
        .totalXp = state[PASS_TOTAL_XP].asInt64(),
        .chestPreviews = std::make_shared<const PassChestPreviews>(readPassChestPreviews(state[PASS_CHEST_PREVIEWS])),
        .earningRules = readPassEarningRules(state[PASS_EARNING_RULES])};
    static_cast<PassSeason&>(standing) = readPassSeason(state);
    return standing;
}

PassStateRecord readPassState(const Value& state) {
    PassStateRecord record{.road = readAll(state[PASS_ROAD], readPassRoadTier),
                           .unclaimedRewards = readAll(state[PASS_UNCLAIMED_REWARDS], readPassRewardPart),
                           .intro = readPassMission(state[PASS_INTRO]),
                           .missions = readAll(state[PASS_MISSIONS], readPassMission),
                           .presentation = state[PASS_PRESENTATION]};
    static_cast<PassStanding&>(record) = readPassStanding(state);
    return record;
}

std::optional<PassEarningRules> readPassEarningRules(const Value& rules) {
    if (!rules.isObject())
        return std::nullopt;
    return PassEarningRules{.completionXp = rules[PASS_EARNING_COMPLETION_XP].asInt(),
                            .winXp = rules[PASS_EARNING_WIN_XP].asInt(),
                            .eligibleModes = rules[PASS_EARNING_MODES].asTexts(),
                            .eligibleKinds = readAll(rules[PASS_EARNING_KINDS], [](const Value& kind) {
                                return readWireName<PassBattleKind>(kind).value_or(PassBattleKind::Other);
                            })};
}

PassClaimReceipt readPassReceipt(const Value& receipt) {
    const Value& wild = receipt[PASS_RECEIPT_WILD_CARDS];
    return {.rewardId = receipt[KEY_PASS_REWARD_ID].asInt64(),
            .replayed = receipt[PASS_RECEIPT_REPLAYED].isTrue(),
            .granted = readRewardAmounts(receipt[PASS_RECEIPT_GRANTED]),
            .selectedOption = receipt[PASS_RECEIPT_SELECTED_OPTION].asText(),
            .wildCards = wild.isAbsent() ? std::nullopt : std::optional(readWildBalances(wild)),
            .wildRevision = receipt[PASS_RECEIPT_WILD_REVISION].asInt64(),
            .wildUnlockLevel = receipt[PASS_RECEIPT_WILD_UNLOCK_LEVEL].asInt64(),
            .wildEnabled = receipt[PASS_RECEIPT_WILD_ENABLED].isTrue()};
}

ClanGiftReceipt readClanGiftReceipt(const Value& receipt) {
    return {.purchaseId = receipt[KEY_PASS_PURCHASE_ID].asInt64(),
            .coins = receipt[PASS_GIFT_COINS].asInt(),
            .replayed = receipt[PASS_RECEIPT_REPLAYED].isTrue(),
            .granted = receipt[PASS_RECEIPT_GRANTED].asInt(),
            .balance = receipt[PASS_GIFT_BALANCE].asInt()};
}

Value passEarningRulesDocument(const PassEarningRules& rules) {
    return Value::object({{PASS_EARNING_COMPLETION_XP, rules.completionXp},
                          {PASS_EARNING_WIN_XP, rules.winXp},
                          {PASS_EARNING_MODES, rules.eligibleModes},
                          {PASS_EARNING_KINDS, documentsOf(rules.eligibleKinds, [](PassBattleKind kind) {
                               return Value(wireName(kind));
                           })}});
}

Value passSeasonDocument(const PassSeason& season) {
    return Value::object({{KEY_PASS_SEASON_ID, season.seasonId},
                          {PASS_SEASON_NUMBER, season.seasonNumber != 0 ? Value(season.seasonNumber) : Value()},
                          {PASS_STARTS_AT, season.startsAt},
                          {PASS_ENDS_AT, season.endsAt},
                          {PASS_EARNED_TIER, season.earnedTier}});
}

Value passMissionDocument(const PassMissionRecord& mission) {
    return Value::object({{PASS_MISSION_ID, mission.id},
                          {PASS_MISSION_METRIC, mission.metric ? Value(wireName(*mission.metric)) : Value()},
                          {PASS_MISSION_TARGET, mission.target},
                          {PASS_XP, mission.xp},
                          {PASS_MISSION_RELEASE_DAY, mission.releaseDay},
                          {PASS_MISSION_MODES, mission.modes},
                          {PASS_MISSION_PROGRESS, mission.progress},
                          {PASS_MISSION_COMPLETED, mission.completed},
                          {PASS_MISSION_RELEASES_AT, mission.releasesAt}});
}

Value passStateDocument(const PassStateRecord& state) {
    return passSeasonDocument(state).merge(Value::object(
        {{PASS_AVAILABLE, state.available},
         {PASS_ENABLED, state.enabled},
         {PASS_SERVER_TIME, state.serverTime},
         {PASS_ARCHIVE, documentsOf(state.archive, passSeasonDocument)},
         {PASS_CONFIG_REVISION, state.configRevision},
         {PASS_MINIMUM_LEVEL, state.minimumLevel},
         {PASS_ELIGIBLE, state.eligible},
         {PASS_PREMIUM, state.premium},
         {PASS_XP, state.xp},
         {PASS_TOTAL_XP, state.totalXp},
         {PASS_ROAD, documentsOf(state.road, roadTierDocument)},
         {PASS_UNCLAIMED_REWARDS, documentsOf(state.unclaimedRewards, rewardPartDocument)},
         {PASS_INTRO, passMissionDocument(state.intro)},
         {PASS_MISSIONS, documentsOf(state.missions, passMissionDocument)},
         {PASS_PRESENTATION, state.presentation},
         {PASS_CHEST_PREVIEWS,
          passChestPreviewsDocument(state.chestPreviews ? *state.chestPreviews : PassChestPreviews())},
         {PASS_EARNING_RULES, state.earningRules ? passEarningRulesDocument(*state.earningRules) : Value()}}));
}

Value passReceiptDocument(const PassClaimReceipt& receipt) {
    return Value::object(
        {{KEY_PASS_REWARD_ID, receipt.rewardId},
         {PASS_RECEIPT_REPLAYED, receipt.replayed},
         {PASS_RECEIPT_GRANTED, rewardAmountsDocument(receipt.granted)},
         {PASS_RECEIPT_SELECTED_OPTION, receipt.selectedOption},
         {PASS_RECEIPT_WILD_CARDS, receipt.wildCards ? wildBalancesDocument(*receipt.wildCards) : Value()},
         {PASS_RECEIPT_WILD_REVISION, receipt.wildRevision},
         {PASS_RECEIPT_WILD_UNLOCK_LEVEL, receipt.wildUnlockLevel},
         {PASS_RECEIPT_WILD_ENABLED, receipt.wildEnabled}});
}

Value clanGiftReceiptDocument(const ClanGiftReceipt& receipt) {
    return Value::object({{KEY_PASS_PURCHASE_ID, receipt.purchaseId},
                          {PASS_GIFT_COINS, receipt.coins},
                          {PASS_GIFT_CLAIMED, true},
                          {PASS_RECEIPT_REPLAYED, receipt.replayed},
                          {PASS_RECEIPT_GRANTED, receipt.granted},
                          {PASS_GIFT_BALANCE, receipt.balance}});
}

}  // namespace brannoc
