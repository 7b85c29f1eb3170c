/*
 * Turns the server's pass document into a PassState and answers questions about the road and its
 * chests. PassState::read lets BattlePassRules judge the document first, and the small readers
 * then convert without checks of their own, so they must not be given a document that has not
 * passed. The later lookups rely on the same rules, such as an earnedTier no greater than the
 * length of the road.
 */
#include "client/manager/pass/PassState.h"

#include "client/manager/pass/BattlePassRules.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

std::vector<RewardItem> readLane(const Value& lane) {
    std::vector<RewardItem> rewards;
    for (const Value& reward : lane.items())
        rewards.push_back(RewardItem::read(reward));
    return rewards;
}

// The track can be tested against one word because the rules admit just two. The raw reward is
// kept beside the parsed one, for a claim is stored with it unparsed.
PassPart readPart(const Value& part) {
    const PassPlace place{part["tier"].asInt(), part["track"] == "free" ? PassTrack::Free : PassTrack::Premium,
                          part["part_index"].asInt()};
    return {part["id"].asInt64(), part["season_id"].asInt64(), place, RewardItem::read(part["reward"]), part["reward"]};
}

// Also reads the intro, which is checked as a goal only: its metric, release and modes have not
// been validated.
PassMission readMission(const Value& mission) {
    return {.countsWins = mission["metric"] == "wins",
            .target = mission["target"].asInt64(),
            .progress = mission["progress"].asInt64(),
            .xp = mission["xp"].asInt64(),
            .completed = mission["completed"].isTrue(),
            .releasesAt = mission["releasesAt"].asInt64(),
            .releaseDay = mission["releaseDay"].asInt(),
            .modes = mission["modes"].asTexts()};
}

}  // namespace

std::optional<PassState> PassState::read(const Value& state) {
    if (!BattlePassRules::validState(state))
        return {};
    // The rules give minimumLevel no upper bound, so it is capped at INT32_MAX before it is
    // narrowed to an int.
    PassState result{
        .available = state["available"].isTrue(),
        .enabled = state["enabled"].isTrue(),
        .serverTime = state["serverTime"].asInt64(),
        .seasonId = state["seasonId"].asInt64(),
        .seasonNumber = state["seasonNumber"].asInt64(),
        .endsAt = state["endsAt"].asInt64(),
        .minimumLevel = static_cast<int>(std::min<std::int64_t>(state["minimumLevel"].asInt64(), INT32_MAX)),
        .premium = state["premium"].isTrue(),
        .eligible = state["eligible"].isTrue(),
        .xp = state["xp"].asInt64(),
        .totalXp = state["totalXp"].asInt64(),
        .earnedTier = state["earnedTier"].asInt(),
        .intro = readMission(state["intro"]),
        .presentation = state["presentation"],
        .chestPreviews = state["chestPreviews"],
        .earningRules = state["earningRules"]};
    for (const Value& entry : state["archive"].items())
        result.archive.push_back({entry["seasonId"].asInt64(), entry["startsAt"].asInt64(),
                                  entry["seasonNumber"].asInt64(), entry["earnedTier"].asInt()});
    // The order is kept, so tier n lies at index n - 1. progress and rewardAt depend on that.
    for (const Value& tier : state["road"].items())
        result.road.push_back({tier["xp"].asInt64(), readLane(tier["free"]), readLane(tier["premium"])});
    for (const Value& part : state["unclaimedRewards"].items())
        result.unclaimedRewards.push_back(readPart(part));
    for (const Value& mission : state["missions"].items())
        result.missions.push_back(readMission(mission));
    return result;
}

// Takes the cost of the earned tiers from the XP. With tiers of 100, 150 and 200, an XP of 260 and
// two tiers earned, 10 of 200 remain as progress. When the whole road is earned, the second number
// is 0, so it cannot be used as a divisor unchecked.
PassProgress PassState::progress() const {
    const auto earnedTiers = static_cast<std::size_t>(earnedTier);
    std::int64_t earned = xp;
    for (std::size_t index = 0; index < earnedTiers; ++index)
        earned -= road[index].xp;
    return {earned, earnedTiers < road.size() ? road[earnedTiers].xp : 0};
}

// Tiers count from 1 and the places in a lane from 0. The checked access throws for a place that
// is not on the road.
const RewardItem& PassState::rewardAt(PassPlace place) const {
    return road.at(static_cast<std::size_t>(place.tier - 1))
        .lane(place.track)
        .at(static_cast<std::size_t>(place.index));
}

// The previews are keyed by the chest's id as text. A chest with a reward tier above 0 takes the
// catalog of that tier, any other the catalog of the entry itself.
const Value& PassState::chestPreview(const RewardItem& chest) const {
    const Value& entry = chestPreviews[concat(chest.chestId)];
    return (chest.rewardTier > 0 ? entry["rewardTiers"][concat(chest.rewardTier)] : entry)["catalog"];
}

}  // namespace brannoc
