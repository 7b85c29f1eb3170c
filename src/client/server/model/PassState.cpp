#include "client/server/model/PassState.h"

#include "client/server/model/BattlePassRules.h"
#include "protocol/BattlePass.h"
#include "protocol/PassChestPreviews.h"
#include "protocol/Reading.h"

namespace brannoc {
namespace {

PassArchiveEntry readArchiveEntry(const Value& entry) {
    return {entry[KEY_PASS_SEASON_ID].asInt64(), entry[PASS_STARTS_AT].asInt64(), entry[PASS_SEASON_NUMBER].asInt64(),
            entry[PASS_EARNED_TIER].asInt()};
}

PassTier readTier(const Value& tier) {
    return {tier[PASS_XP].asInt64(), readAll(tier[wireName(PassTrack::Free)], RewardItem::read),
            readAll(tier[wireName(PassTrack::Premium)], RewardItem::read)};
}

PassPart readPart(const Value& part) {
    const PassPlace place{part[PASS_TIER].asInt(),
                          part[PASS_PART_TRACK] == wireName(PassTrack::Free) ? PassTrack::Free : PassTrack::Premium,
                          part[PASS_PART_INDEX].asInt()};
    return {part[PASS_PART_ID].asInt64(), part[PASS_PART_SEASON_ID].asInt64(), place,
            RewardItem::read(part[PASS_PART_REWARD]), part[PASS_PART_REWARD]};
}

PassMission readMission(const Value& mission) {
    return {.countsWins = mission[PASS_MISSION_METRIC] == wireName(PassMetric::Wins),
            .target = mission[PASS_MISSION_TARGET].asInt64(),
            .progress = mission[PASS_MISSION_PROGRESS].asInt64(),
            .xp = mission[PASS_XP].asInt64(),
            .completed = mission[PASS_MISSION_COMPLETED].isTrue(),
            .releasesAt = mission[PASS_MISSION_RELEASES_AT].asInt64(),
            .releaseDay = mission[PASS_MISSION_RELEASE_DAY].asInt(),
            .modes = mission[PASS_MISSION_MODES].asTexts()};
}

}  // namespace

std::optional<PassState> PassState::read(const Value& state) {
    if (!BattlePassRules::validState(state))
        return {};
    return PassState{
        .available = state[PASS_AVAILABLE].isTrue(),
        .enabled = state[PASS_ENABLED].isTrue(),
        .serverTime = state[PASS_SERVER_TIME].asInt64(),
        .archive = readAll(state[PASS_ARCHIVE], readArchiveEntry),
        .seasonId = state[KEY_PASS_SEASON_ID].asInt64(),
        .seasonNumber = state[PASS_SEASON_NUMBER].asInt64(),
        .endsAt = state[PASS_ENDS_AT].asInt64(),
        .minimumLevel = static_cast<int>(std::min<std::int64_t>(state[PASS_MINIMUM_LEVEL].asInt64(), INT32_MAX)),
        .premium = state[PASS_PREMIUM].isTrue(),
        .eligible = state[PASS_ELIGIBLE].isTrue(),
        .xp = state[PASS_XP].asInt64(),
        .totalXp = state[PASS_TOTAL_XP].asInt64(),
        .earnedTier = state[PASS_EARNED_TIER].asInt(),
        .road = readAll(state[PASS_ROAD], readTier),
        .unclaimedRewards = readAll(state[PASS_UNCLAIMED_REWARDS], readPart),
        .intro = readMission(state[PASS_INTRO]),
        .missions = readAll(state[PASS_MISSIONS], readMission),
        .presentation = readPresentation(state[PASS_PRESENTATION]),
        .chestPreviews = std::make_shared<const PassChestPreviews>(readPassChestPreviews(state[PASS_CHEST_PREVIEWS])),
        .earningRules = readPassEarningRules(state[PASS_EARNING_RULES])};
}

PassProgress PassState::progress() const {
    const auto earnedTiers = static_cast<std::size_t>(earnedTier);
    std::int64_t earned = xp;
    for (std::size_t index = 0; index < earnedTiers; ++index)
        earned -= road[index].xp;
    return {earned, earnedTiers < road.size() ? road[earnedTiers].xp : 0};
}

const RewardItem& PassState::rewardAt(PassPlace place) const {
    return road.at(static_cast<std::size_t>(place.tier - 1))
        .lane(place.track)
        .at(static_cast<std::size_t>(place.index));
}

const ChestCatalogTables* PassState::chestPreview(const RewardItem& chest) const {
    if (!chestPreviews)
        return nullptr;
    const auto entry = chestPreviews->find(chest.chestId);
    if (entry == chestPreviews->end())
        return nullptr;
    if (chest.rewardTier <= 0)
        return entry->second.catalog ? &*entry->second.catalog : nullptr;
    const auto grade = entry->second.grades.find(chest.rewardTier);
    return grade == entry->second.grades.end() ? nullptr : &grade->second;
}

}  // namespace brannoc
