/*
 * BattlePassRules checks and parses the season's document, and PassState::read converts the
 * resulting record into the types that the views use. The queries then work on that finished
 * model: progress derives the position within the current tier, rewardAt looks up a place on the
 * road, and chestPreview searches the estimated chest contents. None of them changes the state.
 */
#include "client/server/model/PassState.h"

#include "client/server/model/BattlePassRules.h"
#include "protocol/BattlePass.h"
#include "protocol/PassChestPreviews.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace brannoc {
namespace {

/// Each record made into the model's own, in order.
template <class Record, class Convert>
auto converted(const std::vector<Record>& records, Convert convert) {
    // The element type is whatever convert returns, stripped of reference and const, so one
    // template serves tiers, parts, missions and rewards.
    std::vector<std::decay_t<std::invoke_result_t<Convert&, const Record&>>> models;
    models.reserve(records.size());
    std::ranges::transform(records, std::back_inserter(models), convert);
    return models;
}

PassTier readTier(const PassRoadTier& tier) {
    return {tier.xp, converted(tier.free, RewardItem::read), converted(tier.premium, RewardItem::read)};
}

PassPart readPart(const PassRewardPart& part) {
    return {part.id, part.seasonId, {part.tier, part.track, part.index}, RewardItem::read(part.reward), part.reward};
}

// A missing release day becomes 0 and missing modes an empty list, so the model no longer tells
// absent from empty.
PassMission readMission(const PassMissionRecord& mission) {
    return {.countsWins = mission.metric == PassMetric::Wins,
            .target = mission.target,
            .progress = mission.progress,
            .xp = mission.xp,
            .completed = mission.completed,
            .releasesAt = mission.releasesAt,
            .releaseDay = mission.releaseDay.value_or(0),
            .modes = mission.modes.value_or(std::vector<std::string>())};
}

}  // namespace

std::optional<PassState> PassState::read(const Value& state) {
    std::optional<PassStateRecord> checked = BattlePassRules::state(state);
    if (!checked)
        return {};
    PassStateRecord& record = *checked;
    PassState model{.road = converted(record.road, readTier),
                    .unclaimedRewards = converted(record.unclaimedRewards, readPart),
                    .intro = readMission(record.intro),
                    .missions = converted(record.missions, readMission),
                    .presentation = readPresentation(record.presentation)};
    // The standing is moved out of the record last, after the conversions above have read from it.
    static_cast<PassStanding&>(model) = std::move(record);
    return model;
}

// The XP of the season minus the cost of the tiers already earned. With tiers of 100, 150 and 200,
// 300 XP and earnedTier 2, this gives 50 of 200; with earnedTier 3 needed is 0. The loop indexes
// the road unchecked, so earnedTier must not exceed its length.
PassProgress PassState::progress() const {
    const auto earnedTiers = static_cast<std::size_t>(earnedTier);
    std::int64_t earned = xp;
    for (std::size_t index = 0; index < earnedTiers; ++index)
        earned -= road[index].xp;
    return {earned, earnedTiers < road.size() ? road[earnedTiers].xp : 0};
}

// Tiers count from 1 but index from 0, so tier 1, index 0 is the first reward of the first tier. A
// place off the road throws std::out_of_range.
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
    // A chest without a grade uses the general catalog. One with a grade that is not listed gives
    // null and does not fall back to that catalog.
    if (chest.rewardTier <= 0)
        return entry->second.catalog ? &*entry->second.catalog : nullptr;
    const auto grade = entry->second.grades.find(chest.rewardTier);
    return grade == entry->second.grades.end() ? nullptr : &grade->second;
}

}  // namespace brannoc
