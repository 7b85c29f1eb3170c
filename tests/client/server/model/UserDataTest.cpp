#include "client/server/model/UserData.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/server/model/PlayerStats.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/net/TypedObject.h"
#include "protocol/Player.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {

struct UserDataTest : testing::Test, TestRuntime {
    UserData& user = UserData::instance();
};

TEST_F(UserDataTest, TheFirstXpOfASessionIsNoGain) {
    EXPECT_EQ(user.applyBalances({.xp = 120}).previousXP, 120);
    EXPECT_EQ(user.applyBalances({.xp = 150}).previousXP, 120);
    user.init(2, "Other", "#O");
    EXPECT_EQ(user.applyBalances({.xp = 900}).previousXP, 900);
}

TEST_F(UserDataTest, TheServersRemainingTimeWinsOverItsEndTime) {
    user.updateBattleAccessState(
        {.consecutiveSurrenders = -1, .surrenderLimit = 0, .blockedUntil = 5, .cooldownRemaining = 90});
    EXPECT_EQ(user.battleAccess().consecutiveSurrenders, 0);
    EXPECT_EQ(user.battleAccess().surrenderLimit, 1);
    clock().shiftWall(89'999);
    EXPECT_EQ(user.battleBlockRemainingSeconds(), 1);
    clock().shiftWall(1);
    EXPECT_FALSE(user.isBattleEntryBlocked());
}

// A refused request stands for the starting limit and block length where it names none; any other answer for 0, which
// the player then holds as 1.
TEST_F(UserDataTest, ASurrenderLimitThatAnAnswerLacksIsZeroButARefusalsIsTheStartingOne) {
    const TypedObject named{{KEY_SURRENDER_LIMIT, 5}, {KEY_SURRENDER_BLOCK_MINUTES, 10}};
    const struct {
        BattleAccess (*read)(const TypedObject&);
        TypedObject params;
        int limit;
        int blockMinutes;
    } cases[] = {{BattleAccess::read, {}, 0, 0},
                 {BattleAccess::readRejection, {}, 3, 30},
                 {BattleAccess::read, named, 5, 10},
                 {BattleAccess::readRejection, named, 5, 10}};
    for (const auto& [read, params, limit, blockMinutes] : cases) {
        const BattleAccess access = read(params);
        EXPECT_EQ(concat(access.surrenderLimit, " ", access.surrenderBlockMinutes), concat(limit, " ", blockMinutes));
    }
    user.updateBattleAccessState(BattleAccess::read({}));
    EXPECT_EQ(concat(user.battleAccess().surrenderLimit, " ", user.battleAccess().surrenderBlockMinutes), "1 1");
}

TEST_F(UserDataTest, CollectionsListOwnedCardsFirstByLevel) {
    loginConfigs().game = std::make_shared<battle::GameConfig>(battle::ConfigDocuments{
        .weaponConfig = parseJson(
            R"({"weapons":[{"id":"a","rarity":"common"},{"id":"b","rarity":"common"},{"id":"c","rarity":"common"}]})"),
        .tankConfig =
            parseJson(R"({"bases":[{"id":"base","rarity":"common"}],"heroes":[{"id":"seat","rarity":"none"}]})"),
        .upgradesConfig = parseJson(R"({"requiredCartridges":{"common":[0,2,4]}})")});
    user.setCartridges({{"b", 1, 2}, {"c", 2, 3}, {"seat", 1}, {"unknown", 1}});

    const auto describe = [](const std::vector<CollectionEntry>& entries) {
        std::string text;
        for (const CollectionEntry& entry : entries)
            text += concat(entry.id, ":", entry.level, entry.upgradable ? "+ " : " ");
        return text;
    };
    EXPECT_EQ(describe(user.weaponCollectionData()), "c:2 b:1+ a:0 ");
    EXPECT_EQ(describe(user.tankCollectionData()), "base:0 ");
    EXPECT_EQ(user.getCartridgeLevel("a"), -1);
}

TEST_F(UserDataTest, ThePlayerAlwaysHasEmotes) {
    user.setOwnedEmotes({"emote_like", "", "emote_like", "emote_wink"});
    EXPECT_EQ(user.ownedEmotes(), (std::vector<std::string>{"emote_like", "emote_wink"}));
    user.setOwnedEmotes({""});
    EXPECT_TRUE(user.isEmoteOwned("emote_cry"));
}

}  // namespace brannoc
