#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Chests.h"
#include "protocol/PlayerStats.h"
#include "protocol/Progress.h"
#include "protocol/RewardSlots.h"

#include <gtest/gtest.h>

namespace brannoc {

// The status is pinned as the stats and the claim's answer carry it, its reset time 64-bit, and the claim's slot after
// it; both read back into the same records, and what an answer lacks stays absent.
TEST(MissionRewardTest, TheStatusAndTheClaimAreWrittenAsTheWireHoldsThemAndReadBackWhole) {
    const MissionRewardStatus status{
        .dayKey = "2026-12-31", .rewardClaimedToday = true, .resetAt = 1'798'761'600'000, .arena = 3, .rewardTier = 2};
    const TypedObject fields{{KEY_MISSION_DAY_KEY, "2026-12-31"},
                             {KEY_MISSIONS_REWARD_CLAIMED_TODAY, true},
                             {KEY_MISSIONS_RESET_AT, std::int64_t{1'798'761'600'000}},
                             {KEY_ARENA, 3},
                             {KEY_DAILY_MISSION_REWARD_TIER, 2}};
    EXPECT_EQ(missionRewardStatusFields(status), fields);
    EXPECT_EQ(readMissionRewardStatus(fields), status);
    EXPECT_EQ(readMissionRewardStatus({}), MissionRewardStatus{});

    const MissionsRewardResult claim{.slot = CHEST_SLOT_MISSIONS, .status = status};
    TypedObject answer = missionsRewardDocument(claim);
    EXPECT_EQ(answer, TypedObject(fields).put(KEY_CHEST_SLOT, CHEST_SLOT_MISSIONS));
    answer.put(KEY_SUCCESS, true);
    EXPECT_EQ(readMissionsReward(answer), (MissionsRewardResult{.success = true, .slot = 8, .status = status}));
}

}  // namespace brannoc
