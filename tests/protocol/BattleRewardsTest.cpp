#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/Battle.h"
#include "protocol/BattleRewards.h"
#include "protocol/Chests.h"
#include "protocol/Player.h"
#include "protocol/PlayerStats.h"

#include <gtest/gtest.h>

namespace brannoc {

// The result is pinned as the wire holds it, line for line and type for type, and reads back whole from the typed
// object's value, as the client and a stored battle read it.
TEST(BattleRewardsTest, TheResultIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    const BattleRewards rewards{.gains = {{.playerID = 7, .score = 120, .hp = 33, .coins = 30, .medals = 12},
                                          {.playerID = -1, .score = 40, .hp = 0, .coins = 0, .medals = -8}},
                                .chests = {{.userID = 7, .chestID = 3, .slotIndex = 1}}};
    const TypedObject written = battleRewardsDocument(rewards);
    EXPECT_EQ(written,
              (TypedObject{
                  {KEY_ADDED_STATS,
                   TypedArray{
                       TypedObject{{KEY_PLAYER_ID, 7}, {KEY_SCORE, 120}, {KEY_HP, 33}, {KEY_COIN, 30}, {KEY_MEDAL, 12}},
                       TypedObject{{KEY_PLAYER_ID, -1}, {KEY_SCORE, 40}, {KEY_HP, 0}, {KEY_COIN, 0}, {KEY_MEDAL, -8}}}},
                  {KEY_BATTLE_CHEST_RESULT,
                   TypedArray{TypedObject{{KEY_DB_USER_ID, 7}, {KEY_CHEST_ID, 3}, {KEY_CHEST_SLOT, 1}}}}}));
    EXPECT_EQ(readBattleRewards(written.toValue()), rewards);

    // A draw's actions before the result, or a stored battle's without chests, read as nothing won.
    EXPECT_EQ(readBattleRewards(Value::object({{KEY_BATTLE_WINNER, -1}})), BattleRewards{});
    EXPECT_EQ(battleRewardsDocument({}),
              (TypedObject{{KEY_ADDED_STATS, TypedArray{}}, {KEY_BATTLE_CHEST_RESULT, TypedArray{}}}));
}

// The winner is named as a whole number, a draw too; actions that name none, or name it as null, differ.
TEST(BattleRewardsTest, TheWinnerReadsBackAndOnlyActionsThatNameOneHaveOne) {
    for (const int team : {0, 1, -1}) {
        EXPECT_EQ(winnerDocument(team), (TypedObject{{KEY_BATTLE_WINNER, team}}));
        EXPECT_EQ(readWinner(winnerDocument(team).toValue()), team);
    }
    EXPECT_EQ(readWinner(Value::object({{KEY_ADDED_STATS, Value::array()}})), std::nullopt);
    EXPECT_EQ(readWinner(Value::object({{KEY_BATTLE_WINNER, nullptr}})), 0);
}

}  // namespace brannoc
