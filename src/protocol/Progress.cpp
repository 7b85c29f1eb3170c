#include "protocol/Progress.h"

#include "platform/net/TypedObject.h"
#include "protocol/Chests.h"
#include "protocol/Common.h"
#include "protocol/Player.h"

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
    return missionRewardStatusFields(result.status).putIf(KEY_CHEST_SLOT, result.slot);
}

MissionsRewardResult readMissionsReward(const TypedObject& answer) {
    return {.success = answer.getBool(KEY_SUCCESS),
            .slot = answer.optInt(KEY_CHEST_SLOT),
            .status = readMissionRewardStatus(answer)};
}

}  // namespace brannoc
