/*
 * Writes and reads the state of the daily missions' reward, the answer to claiming it, and the
 * medal path's rewards with their claim. The reward's state is a flat set of optional fields that
 * the claim's answer shares, so both go through the same pair of functions.
 */
#include "protocol/Progress.h"

#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Chests.h"
#include "protocol/Common.h"
#include "protocol/PlayerStats.h"
#include "protocol/ReadNested.h"

#include <array>

namespace brannoc {

TypedObject missionRewardStatusFields(const MissionRewardStatus& status) {
    TypedObject fields;
    return fields.putIf(KEY_MISSION_DAY_KEY, status.dayKey)
        .putIf(KEY_MISSIONS_REWARD_CLAIMED_TODAY, status.rewardClaimedToday)
        .putIf(KEY_MISSIONS_RESET_AT, status.resetAt)
        .putIf(KEY_ARENA, status.arena)
        .putIf(KEY_DAILY_MISSION_REWARD_TIER, status.rewardTier);
}

MissionRewardStatus readMissionRewardStatus(const TypedObject& fields) {
    return {.dayKey = fields.optString(KEY_MISSION_DAY_KEY),
            .rewardClaimedToday = fields.optBool(KEY_MISSIONS_REWARD_CLAIMED_TODAY),
            .resetAt = fields.optLong(KEY_MISSIONS_RESET_AT),
            .arena = fields.optInt(KEY_ARENA),
            .rewardTier = fields.optInt(KEY_DAILY_MISSION_REWARD_TIER)};
}

TypedObject missionsRewardDocument(const MissionsRewardResult& result) {
    // The slot joins the status fields at the same level. Success is not written here, though
    // readMissionsReward takes it from the answer.
    return missionRewardStatusFields(result.status).putIf(KEY_CHEST_SLOT, result.slot);
}

MissionsRewardResult readMissionsReward(const TypedObject& answer) {
    return {.success = answer.getBool(KEY_SUCCESS),
            .slot = answer.optInt(KEY_CHEST_SLOT),
            .status = readMissionRewardStatus(answer)};
}

TypedObject medalPathDocument(const std::vector<MedalPathReward>& rewards) {
    TypedArray states;
    for (const MedalPathReward& reward : rewards)
        states.emplace_back(TypedObject{{KEY_MEDAL, reward.medal}, {KEY_MEDAL_PATH_STATE, wireName(reward.state)}});
    return {{KEY_MEDAL_PATH_REWARDS, std::move(states)}};
}

std::vector<MedalPathReward> readMedalPath(const TypedObject& answer) {
    return readList(answer, KEY_MEDAL_PATH_REWARDS, [](const TypedObject& record) {
        // A state whose name is not in the set reads as NotReached, so the reward keeps its place
        // in the list instead of being dropped.
        return MedalPathReward{
            record.getInt(KEY_MEDAL),
            fromWireName<MedalPathState>(record.getString(KEY_MEDAL_PATH_STATE)).value_or(MedalPathState::NotReached)};
    });
}

TypedObject medalPathClaimRequest(const MedalPathClaimRequest& request) {
    return {{KEY_MEDAL, request.medal}, {KEY_INDEX, request.index}};
}

MedalPathClaimRequest readMedalPathClaimRequest(const TypedObject& params) {
    // The fallback of -1 keeps a request without an index apart from one that names the first
    // position, 0.
    return {params.getInt(KEY_MEDAL), params.getInt(KEY_INDEX, -1)};
}

WireKeys medalPathClaimEcho() {
    // Only the medal is repeated, not the index, so an answer does not tell which index was
    // claimed through this echo.
    static constexpr std::array<std::string_view, 1> KEYS{KEY_MEDAL};
    return KEYS;
}

}  // namespace brannoc
