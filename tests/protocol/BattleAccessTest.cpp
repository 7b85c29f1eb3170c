#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/BattleAccess.h"
#include "protocol/Common.h"
#include "protocol/Player.h"
#include "protocol/PlayerStats.h"

#include <gtest/gtest.h>

namespace brannoc {

// A surrender is pinned as the room tells it, with the standing first and the block's moment 64-bit, and reads back
// whole; a standing written alone is the same first part.
TEST(BattleAccessTest, ASurrenderIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    const BattleSurrender surrender{.userID = 7,
                                    .battleAccess = {.consecutiveSurrenders = 3,
                                                     .surrenderLimit = 3,
                                                     .surrenderBlockMinutes = 30,
                                                     .blockedUntil = 1'799'000'000'000,
                                                     .cooldownRemaining = 1800},
                                    .penaltyApplied = true};
    const TypedObject standing{{KEY_CONSECUTIVE_SURRENDERS, 3},
                               {KEY_SURRENDER_LIMIT, 3},
                               {KEY_SURRENDER_BLOCK_MINUTES, 30},
                               {KEY_BATTLE_BLOCKED_UNTIL, std::int64_t{1'799'000'000'000}},
                               {KEY_COOLDOWN_REMAINING, 1800}};
    EXPECT_EQ(battleAccessDocument(surrender.battleAccess), standing);
    EXPECT_EQ(battleSurrenderDocument(surrender),
              TypedObject(standing).put(KEY_DB_USER_ID, 7).put(KEY_SURRENDER_PENALTY_APPLIED, true));
    EXPECT_EQ(readBattleSurrender(battleSurrenderDocument(surrender)), surrender);
}

}  // namespace brannoc
