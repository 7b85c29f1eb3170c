/*
 * Checks a player's chests from receipt to reward, along with the boosts, wild cards and level-up
 * chests around them, by sending requests as Ann and moving the server's clock. Most tests act
 * through operate, then read the result back from a fresh snapshot, so they see what a client
 * would see. Request ids matter throughout: a new id is a new action, while a repeated one must
 * not be paid for twice. The last two tests roll the loot of every chest kind in every arena and
 * play through a newcomer's first hour.
 */
#include "localserver/chests/Chests.h"

#include "battle/config/GameConfig.h"
#include "localserver/ServerFixture.h"
#include "platform/core/Numbers.h"
#include "protocol/ChestCatalog.h"
#include "protocol/Chests.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/RewardSlots.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

class ChestsTest : public ServerFixture {
protected:
    // Without an id each call gets a new one, "chest_1", then "chest_2", so calling twice means
    // two actions. A test that wants a repeat passes its own id. The chest's id is looked up from
    // its slot just before sending, and with no slot it is 0.
    TypedObject operate(const std::string& action, int slot = -1, int maxGems = 0, std::string id = {}) {
        return ann.call(REQ_PLAYER_INVENTORY, {{"action", action},
                                               {"clientRequestId", id.empty() ? concat("chest_", ++_requests) : id},
                                               {"userChestId", slot < 0 ? 0 : chestIn(slot)["userChestId"].asInt()},
                                               {KEY_CHEST_SLOT, slot},
                                               {"maxGems", maxGems}});
    }
    std::string refusal(const std::string& action, int slot = -1) { return refusalOf(operate(action, slot)); }

    Value snapshot() { return ann.call(REQ_USER_CHESTS).getJson("data"); }
    // Gives an empty Value when nothing matches, which is how states() knows that it has passed
    // the last chest.
    Value find(const Value& list, std::string_view key, const Value& wanted) {
        const auto found = std::ranges::find(list.items(), wanted, [&](const Value& each) { return each[key]; });
        return found == list.items().end() ? Value() : *found;
    }
    Value chestIn(int slot) { return find(snapshot()["chests"], "slot", slot); }
    Value item(const char* id) { return find(snapshot()["inventory"]["items"], "id", id); }
    // Lists the states in slot order and stops at the first empty slot, so a chest behind a gap
    // would not show.
    std::string states() {
        std::vector<std::string> names;
        for (int slot = 0; chestIn(slot).hasValue(); ++slot)
            names.push_back(chestIn(slot)["state"].asText());
        return join(names);
    }
    int gems() { return ann.call(REQ_USER_STATS).getInt(KEY_GEM); }
    void giveSilverChests(int count) {
        while (count-- > 0)
            command("chest Ann 2");
    }

    // The base class is named because the private join below, which strings words together, hides
    // the one that brings in a player.
    ScriptedClient& ann = ServerFixture::join("Ann", "level=5 gems=20");

private:
    static std::string join(const std::vector<std::string>& names) { return brannoc::join(names, " "); }
    int _requests = 0;
};

TEST_F(ChestsTest, AChestUnlocksInItsTimeAndOpensOnce) {
    giveSilverChests(2);
    EXPECT_EQ(refusal("start", 0), "");
    // Only one chest at a time unlocks in the normal way, so the second must wait.
    EXPECT_EQ(refusal("start", 1), "normal_lane_busy");
    EXPECT_EQ(refusalOf(ann.call(REQ_CHEST_REWARD, {{KEY_CHEST_SLOT, 0}})), "chest_state_invalid");

    const Value finishAt = chestIn(0)["finishAtMs"];
    // A silver chest takes 20 minutes. Once they have passed, the server tells the client without
    // being asked, and the finish time must be the one announced at the start.
    command("clock 20m");
    const auto pushed = ann.take(CMD_PLAYER_INVENTORY_CHANGED);
    ASSERT_TRUE(pushed);
    EXPECT_EQ(find(pushed->getJson("data")["chests"], "state", "Ready")["finishAtMs"], finishAt);

    const int coins = ann.call(REQ_USER_STATS).getInt(KEY_COIN);
    const Value reward = ann.call(REQ_CHEST_REWARD, {{KEY_CHEST_SLOT, 0}}).getJson(KEY_CHEST_REWARD);
    EXPECT_EQ(ann.call(REQ_USER_STATS).getInt(KEY_COIN), coins + reward["coin"].asInt());
    // The slot no longer holds that chest, so the refusal differs from the one for a chest that is
    // still locked.
    EXPECT_EQ(refusalOf(ann.call(REQ_CHEST_REWARD, {{KEY_CHEST_SLOT, 0}})), "chest_target_changed");
}

TEST_F(ChestsTest, AGemSkipCostsNoMoreThanAgreedAndIsPaidOnce) {
    giveSilverChests(1);
    const int cost = chestIn(0)["gemCost"].asInt();
    // The last argument is the highest price the player agreed to, so one gem below the real cost
    // must refuse the skip.
    EXPECT_EQ(refusalOf(operate("gem_skip", 0, cost - 1)), "chest_price_changed");
    // Both attempts carry one id, so the second repeats the first answer and the balance drops by
    // the cost once.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(operate("gem_skip", 0, cost, "chest_same").getJson("data")["balances"]["gem"].asInt(), 20 - cost);
    EXPECT_EQ(states(), "Ready");

    command("chest Ann 5");
    EXPECT_EQ(refusalOf(operate("gem_skip", 1, 1000, "chest_same")), "request_id_conflict") << "another chest";
    // The agreed limit of 1000 is high enough here, but the gems left are not. Neither refusal may
    // change the balance.
    EXPECT_EQ(refusalOf(operate("gem_skip", 1, 1000)), "not_enough_gems");
    EXPECT_EQ(gems(), 20 - cost);
}

TEST_F(ChestsTest, TheCrewAndTheKeyAreSpentOnlyWhereTheyHelp) {
    giveSilverChests(3);
    command("chest Ann 1");
    EXPECT_EQ(refusal("master_key", 0), "inventory_insufficient_items");
    command("grant Ann boost_extra_crew=2 boost_master_key=2");
    // With no chest unlocking, the free start would do the same work, so the crew is refused and
    // not spent.
    EXPECT_EQ(refusal("extra_crew", 0), "normal_start_is_free");
    operate("start", 0);
    EXPECT_EQ(refusal("extra_crew", 1), "");
    EXPECT_EQ(refusal("extra_crew", 2), "extra_crew_already_active");
    // Slot 3 holds the chest of kind 1, on which the key may not be used.
    EXPECT_EQ(refusal("master_key", 3), "chest_boost_target_ineligible");
    EXPECT_EQ(refusal("master_key", 1), "");
    // A key for a chest that is already ready is answered with a reason and not spent, so one of
    // the two keys remains below.
    EXPECT_EQ(operate("master_key", 1).getJson("data")["operation"]["reason"].asText(), "chest_already_ready");
    EXPECT_EQ(states(), "Unlocking Ready Received Received");
    EXPECT_EQ(item("extra_crew")["quantity"].asInt(), 1);
    EXPECT_EQ(item("master_key")["quantity"].asInt(), 1);

    command("set Ann level=3");
    EXPECT_EQ(refusal("master_key", 2), "inventory_level_required");
}

TEST_F(ChestsTest, TheNightShiftWorksOnUnwatchedAndIsRefundedUntilItHasHelped) {
    command("grant Ann boost_night_shift=1");
    giveSilverChests(1);
    // A single chest leaves nothing to queue behind it, so the shift does not begin.
    EXPECT_EQ(refusal("night_shift"), "night_shift_nothing_to_queue");
    EXPECT_EQ(states(), "Received");

    giveSilverChests(3);
    operate("night_shift");
    // The item is only reserved at first. Ending the shift before it has helped makes it available
    // again.
    EXPECT_EQ(item("night_shift")["reserved"].asInt(), 1);
    operate("end_night_shift");
    EXPECT_EQ(item("night_shift")["available"].asInt(), 1);

    // Asked from a chest's own pane, the shift still carries that chest, and queues them all.
    operate("night_shift", 1);
    // The chests take 20 minutes each, one after another: two are done after 40, and the third has
    // had 5 of its 20, which leaves 15.
    command("clock 45m");
    EXPECT_EQ(states(), "Ready Ready Unlocking Received");
    EXPECT_NEAR(chestIn(2)["remainingSeconds"].asInt(), 15 * 60, 5);
    EXPECT_EQ(item("night_shift")["quantity"].asInt(), 0);
}

TEST_F(ChestsTest, WildCardsFillExactlyWhatIsMissingOnce) {
    command("grant Ann wild_common=7");
    const auto convert = [&](int quantity, const char* id) {
        return refusalOf(ann.call(REQ_WILD_CARTRIDGE_CONVERT,
                                  {{"clientRequestId", id}, {KEY_CARTRIDGE_ID, "shell"}, {"quantity", quantity}}));
    };
    // The card lacks exactly two copies, so three are refused. The repeat of "wild_b" succeeds
    // without spending, and the new id "wild_c" finds nothing missing, so 7 - 2 = 5 remain.
    EXPECT_EQ(convert(3, "wild_a"), "wild_state_changed");
    EXPECT_EQ(convert(2, "wild_b"), "");
    EXPECT_EQ(convert(2, "wild_b"), "");
    EXPECT_EQ(convert(2, "wild_c"), "wild_state_changed");
    EXPECT_EQ(item("wild_common")["quantity"].asInt(), 5);
}

TEST_F(ChestsTest, EachLevelBringsAChestAndMaxedCardsBecomeCoins) {
    command("set Ann level=1 cards=13");
    // This takes Ann from level 1 to 3, so two chests wait in the one level-up slot and a third
    // opening must fail.
    command("grant Ann xp=60");
    for (int level = 2; level <= 3; ++level) {
        const TypedObject answer = ann.call(REQ_CHEST_REWARD, {{KEY_CHEST_SLOT, CHEST_SLOT_LEVEL_UP}});
        const Value conversions = answer.getJson(KEY_CHEST_CONVERSIONS);
        ASSERT_GT(conversions.size(), 0u);
        // A card turned into coins must not be in the reward too, or it would be paid twice.
        EXPECT_FALSE(answer.getJson(KEY_CHEST_REWARD).has(conversions.items()[0][CARD_CONVERSION_ID].asText()));
    }
    EXPECT_NE(refusalOf(ann.call(REQ_CHEST_REWARD, {{KEY_CHEST_SLOT, CHEST_SLOT_LEVEL_UP}})), "");
}

TEST_F(ChestsTest, EveryRollKeepsToItsCatalogue) {
    ChestLoot& loot = feature<ChestLoot>();
    for (const auto& [id, definition] : server().data("chests")["kinds"].members()) {
        for (int arena = 1; arena <= server().config()->progress().getMaxArena(); ++arena) {
            // Only kind 101 has a grade. It runs through 1 to MAX_CHEST_GRADE as the arenas go by,
            // while other kinds have 0.
            const ChestKind kind{std::stoi(id), arena, id == "101" ? 1 + arena % MAX_CHEST_GRADE : 0};
            const Value catalog = chestCatalogDocument(loot.catalog(kind));
            std::map<std::string, int> totals;
            for (const auto& [key, amount] : loot.roll(kind)) {
                // The catalogue promises amounts by rarity, not by card. Keys it lists itself are
                // counted as they stand, and cards are added up under their rarity: 3 of one
                // common and 4 of another count as 7.
                const battle::CardDefinition* card =
                    catalog["amounts"].has(key) ? nullptr : server().config()->findCard(key);
                EXPECT_GT(amount, 0) << id << " " << key;
                totals[card ? std::string(nameOf(card->rarity)) : key] += amount;
            }
            for (const auto& [key, total] : totals)
                EXPECT_NEAR(total, catalog["amounts"][key].asInt(), catalog["tolerances"][key].asInt())
                    << id << " " << key;
            // Something with a chance below 1 may be absent from a roll, but a certain one must be
            // there.
            for (const auto& [key, chance] : catalog["chances"].members())
                EXPECT_TRUE(chance.asNumber() < 1 || totals.contains(key)) << id << " " << key;
            EXPECT_TRUE(!isLuckyPacketId(kind.id) || totals.size() == 1) << id;
        }
    }
}

// Twelve battles of five minutes, two in three of them won, by a player who spends no gems.
TEST_F(ChestsTest, TheFirstHourBringsChestsUpgradesAndLevels) {
    command("set Ann level=1");
    int chests = 0;
    int upgrades = 0;
    for (int battle = 0; battle < 12; ++battle) {
        BattleReport report;
        report.mode = brannoc::GameMode::OneVsOne;
        report.participants.emplace_back().user = ann.user();
        // Battles 2, 5, 8 and 11 are lost, which makes eight wins in twelve.
        report.participants[0].outcome = battle % 3 == 2 ? Outcome::Loss : Outcome::Win;
        server().transact([&] { server().hooks().battleFinished(report); });
        // Starting comes before the clock moves, so that the five minutes count towards unlocking.
        // Refusals are ignored, as a slot may be empty or the lane busy.
        for (int slot = 0; slot < LOBBY_CHEST_SLOTS; ++slot)
            operate("start", slot);
        command("clock 5m");
        // Tries every slot up to the level-up one and counts only the openings that were not
        // refused.
        for (int slot = 0; slot <= CHEST_SLOT_LEVEL_UP; ++slot)
            chests += refusalOf(ann.call(REQ_CHEST_REWARD, {{KEY_CHEST_SLOT, slot}})).empty();
        for (const battle::CardDefinition& card : server().config()->cards())
            upgrades += refusalOf(ann.call(REQ_CARTRIDGE_UPGRADE, {{KEY_CARTRIDGE_ID, card.id}})).empty();
    }
    const int level = server().config()->progress().getLevelForXp(ann.call(REQ_USER_STATS).getInt(KEY_XP));
    EXPECT_GE(chests, 9);
    EXPECT_GE(upgrades, 18);
    EXPECT_GE(level, WILD_CARDS_UNLOCK_LEVEL);
}

}  // namespace
}  // namespace brannoc::localserver
