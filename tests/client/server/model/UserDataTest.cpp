/*
 * Feeds server answers to the UserData singleton and checks what the player then holds: balances
 * and XP gain, change notices, the block after surrenders, card collections and emotes. Partial
 * answers are the common theme, since a field that an answer lacks must leave the held value
 * alone, while an entry of another player starts afresh. Time comes from the runtime's clock,
 * which the tests move by hand.
 */
#include "client/server/model/UserData.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/server/model/PlayerChanges.h"
#include "client/server/model/PlayerStats.h"
#include "platform/core/Json.h"
#include "platform/core/Owner.h"
#include "platform/core/Text.h"
#include "platform/net/TypedObject.h"
#include "protocol/PlayerStats.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <tuple>

namespace brannoc {

struct UserDataTest : testing::Test, TestRuntime {
    // The TestRuntime base is constructed before this member asks for the instance.
    UserData& user = UserData::instance();
};

TEST_F(UserDataTest, TheFirstXpOfASessionIsNoGain) {
    // previousXP equals the new XP on the first answer, so the gain is 0; the next answer gains
    // 150 - 120 = 30. After another player enters, 900 counts as a first answer again, not as a
    // gain of 750.
    EXPECT_EQ(user.applyBalances({.xp = 120}).previousXP, 120);
    EXPECT_EQ(user.applyBalances({.xp = 150}).previousXP, 120);
    user.enter({.userID = 2, .username = "Other", .playerTag = "#O"});
    EXPECT_EQ(user.applyBalances({.xp = 900}).previousXP, 900);
}

// Each operation tells once of the parts whose value it changed, and not at all when it changed nothing; an entry tells
// of what it forgets too.
TEST_F(UserDataTest, AChangeNamesThePartsWhoseValueIsNew) {
    std::vector<std::string> told;
    // Declared after told, so it is destroyed before the vector that its listener writes to.
    Owner watcher;
    watcher.listen(user, PLAYER_CHANGED, [&told](const PlayerChange& change) { told.push_back(changedParts(change)); });
    const PlayerEntry entry{.userID = 2, .username = "Ann", .language = "fa", .vibrate = true};
    user.enter(entry);
    UserStats stats;
    stats.gem = 5;
    stats.medal = 3;
    user.applyStats(stats);
    user.applyStats(stats);
    stats.interstitialAdsDisabled = false;
    stats.battleAccess.cooldownRemaining = 60;
    stats.nameChanges = NameChangeQuota{.used = 1};
    user.applyStats(stats);
    user.applyBalances({.coin = 0});
    user.applyBalances({.xp = 40});
    user.enter(entry);
    // Seven operations give five notices: the repeated stats and the coin balance of 0, which was
    // held already, say nothing. The second entry brings the same name, language and vibration, so
    // it names just the battle entry and the ads, which it resets.
    EXPECT_EQ(told, (std::vector<std::string>{" account name language vibration", " balances medals",
                                              " name-changes battle-entry ads", " balances", " battle-entry ads"}));
}

// Gems and coins alone, as an inventory's snapshot brings them, leave the session's first XP no gain.
TEST_F(UserDataTest, BalancesWithoutXpLeaveItAsItWas) {
    user.applyBalances({.gem = 3, .coin = 4});
    // The gems and coins above must not record an XP of 0, or this would look like a gain of 900.
    EXPECT_EQ(user.applyBalances({.xp = 900}).previousXP, 900);
    const Balances balances = user.applyBalances({.gem = 7});
    // The answer carried gems alone, so coins and XP keep their values, and previousXP still has
    // to hold one.
    EXPECT_EQ(std::tuple(balances.gem, balances.coin, balances.xp, *balances.previousXP), std::tuple(7, 4, 900, 900));
}

TEST_F(UserDataTest, TheServersRemainingTimeWinsOverItsEndTime) {
    // An end time of 5 is long past and would mean no block, so the 90 seconds left must decide.
    // The other two values are out of range and are raised to 0 and 1.
    user.applyBattleAccess(
        {.consecutiveSurrenders = -1, .surrenderLimit = 0, .blockedUntil = 5, .cooldownRemaining = 90});
    EXPECT_EQ(user.battleAccess().consecutiveSurrenders, 0);
    EXPECT_EQ(user.battleAccess().surrenderLimit, 1);
    // One millisecond of the 90 seconds is left and rounds up to a full second, so the display
    // does not reach 0 while the block still holds.
    clock().shiftWall(89'999);
    EXPECT_EQ(user.battleBlockRemainingSeconds(), 1);
    clock().shiftWall(1);
    EXPECT_FALSE(user.isBattleEntryBlocked());
}

// A refused request stands for the starting limit and block length where it names none; any other answer for 0, which
// the player then holds as 1.
TEST_F(UserDataTest, ASurrenderLimitThatAnAnswerLacksIsZeroButARefusalsIsTheStartingOne) {
    const TypedObject named{{KEY_SURRENDER_LIMIT, 5}, {KEY_SURRENDER_BLOCK_MINUTES, 10}};
    // Both readers get the same two answers, an empty one and one that names its values, so the
    // rows differ by reader just where the values are missing.
    const struct {
        BattleAccess (*read)(const TypedObject&);
        TypedObject params;
        int limit;
        int blockMinutes;
    } cases[] = {{readBattleAccess, {}, 0, 0},
                 {readBattleAccessRefusal, {}, 3, 30},
                 {readBattleAccess, named, 5, 10},
                 {readBattleAccessRefusal, named, 5, 10}};
    for (const auto& [read, params, limit, blockMinutes] : cases) {
        const BattleAccess access = read(params);
        EXPECT_EQ(concat(access.surrenderLimit, " ", access.surrenderBlockMinutes), concat(limit, " ", blockMinutes));
    }
    user.applyBattleAccess(readBattleAccess({}));
    EXPECT_EQ(concat(user.battleAccess().surrenderLimit, " ", user.battleAccess().surrenderBlockMinutes), "1 1");
}

TEST_F(UserDataTest, CollectionsListOwnedCardsFirstByLevel) {
    // The collections are built from this configuration, so a weapon that the player lacks can
    // still be listed.
    loginConfigs().game = std::make_shared<battle::GameConfig>(battle::ConfigDocuments{
        .weaponConfig = parseJson(
            R"({"weapons":[{"id":"a","rarity":"common"},{"id":"b","rarity":"common"},{"id":"c","rarity":"common"}]})"),
        .tankConfig =
            parseJson(R"({"bases":[{"id":"base","rarity":"common"}],"heroes":[{"id":"seat","rarity":"none"}]})"),
        .upgradesConfig = parseJson(R"({"requiredCartridges":{"common":[0,2,4]}})")});
    // Neither of the last two may show up in a collection: "seat" is a hero of rarity "none", and
    // "unknown" is not in the configuration.
    user.applyCards({{"b", 1, 2}, {"c", 2, 3}, {"seat", 1}, {"unknown", 1}});

    const auto describe = [](const std::vector<CollectionEntry>& entries) {
        std::string text;
        for (const CollectionEntry& entry : entries)
            text += concat(entry.id, ":", entry.level, entry.upgradable ? "+ " : " ");
        return text;
    };
    // The plus follows requiredCartridges at the card's level: b at level 1 has the 2 it needs, c
    // at level 2 has 3 of 4. The unowned a needs 0 but gets no plus.
    EXPECT_EQ(describe(user.weaponCollectionData()), "c:2 b:1+ a:0 ");
    EXPECT_EQ(describe(user.tankCollectionData()), "base:0 ");
    // An unowned card is listed at level 0, but asking for its level gives -1.
    EXPECT_EQ(user.getCartridgeLevel("a"), -1);
}

TEST_F(UserDataTest, ThePlayerAlwaysHasEmotes) {
    // Empty names and repeats are dropped, and the order of first appearance stays.
    user.applyEmotes({"emote_like", "", "emote_like", "emote_wink"});
    EXPECT_EQ(user.ownedEmotes(), (std::vector<std::string>{"emote_like", "emote_wink"}));
    // Nothing is left of this list after filtering, so a set of emotes that it did not name has to
    // step in.
    user.applyEmotes({""});
    EXPECT_TRUE(user.isEmoteOwned("emote_cry"));
}

}  // namespace brannoc
