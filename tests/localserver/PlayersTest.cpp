/*
 * Checks what a player owns, spends, earns and wears. Each test gets a fresh server on which Ann
 * starts without coins, so amounts can be compared exactly. Commands set up her state, her
 * requests go through the scripted client, and the results are read both from the answers and from
 * the server's own record of her. Prices and levels come from the server's configuration, so the
 * tests follow it when it changes.
 */
#include "localserver/player/Players.h"

#include "battle/config/GameConfig.h"
#include "localserver/ServerFixture.h"
#include "localserver/player/Residents.h"
#include "protocol/Account.h"
#include "protocol/Common.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/Review.h"
#include "protocol/Rooms.h"
#include "protocol/Session.h"

namespace brannoc::localserver {
namespace {

class PlayersTest : public ServerFixture {
protected:
    // Looks Ann up anew at each call, so that a check reads her state after the latest command.
    const Player& player() { return players.get(ann.user()); }

    Players& players = feature<Players>();
    ScriptedClient& ann = join("Ann", "coins=0");
};

TEST_F(PlayersTest, StatsCarryWhatTheClientRequires) {
    // The telemetry id is sent because the answer must carry that key too; a failure lists the
    // keys that are absent.
    const TypedObject stats = ann.call(REQ_USER_STATS, {{KEY_TELEMETRY_REQUEST_ID, "id"}});
    EXPECT_EQ(stats.missing({KEY_GEM, KEY_COIN, KEY_XP, KEY_MEDAL, KEY_MEDAL_ATH, KEY_SOLO_BOT_ONLY_MATCHMAKING,
                             KEY_CONSECUTIVE_SURRENDERS, KEY_SURRENDER_LIMIT, KEY_SURRENDER_BLOCK_MINUTES,
                             KEY_BATTLE_BLOCKED_UNTIL, KEY_COOLDOWN_REMAINING, KEY_NAME_CHANGE_GEM_COST,
                             KEY_REVIEW_STATE, KEY_TELEMETRY_REQUEST_ID, KEY_TELEMETRY_SERVER_MS}),
              StringArray{});
}

TEST_F(PlayersTest, RewardsOfEveryKindArrive) {
    std::vector<int> levels;
    server().hooks().levelReached.add([&](UserId, int level) { levels.push_back(level); });
    command(concat("grant Ann xp=", server().config()->progress().levelXPs[2],
                   " medal=30 medal=-50 gem=2147483647 laser=3 wild_epic=2 emote_crown=1"));
    // One grant may cross several levels, and the hook must fire once for each, in order. Of the
    // medals, 30 and then -50 leave 0 and not -20, while the record stays at 30.
    EXPECT_EQ(levels, (std::vector{2, 3}));
    EXPECT_EQ(player().medals, 0);
    EXPECT_EQ(player().mostMedals, 30);
    EXPECT_EQ(player().gems, 2147483647);
    EXPECT_EQ(player().card("laser").copies, 3);
    EXPECT_EQ(player().emotes.back(), "emote_crown");
    const TypedObject cards = ann.call(REQ_GET_USER_CARTRIDGES);
    EXPECT_EQ(cards.getJson(KEY_WILD_CARTRIDGES)["epic"].asInt(), 2);
    EXPECT_EQ(cards.getLong(KEY_WILD_CARTRIDGES_REVISION), 2);

    for (const char* unknown : {"none", "wild_none", "emote_x", "skin:shell:gold"}) {
        // The known coin=5 stands before the unknown reward, so the zero coins checked after the
        // loop prove that a grant with one bad item gives nothing at all.
        EXPECT_THROW(command(concat("grant Ann coin=5 ", unknown, "=1")), Refusal) << unknown;
    }
    EXPECT_EQ(player().coins, 0);
}

TEST_F(PlayersTest, AnUpgradeCostsCopiesAndCoinsUpToTheTopLevel) {
    const battle::UpgradesConfig& upgrades = server().config()->upgrades();
    const auto upgrade = [&](const char* card) {
        // The client claims a legendary rarity, yet the copies granted below are those of a common
        // card: the claim must not change the price.
        return refusalOf(ann.call(REQ_CARTRIDGE_UPGRADE, {{KEY_CARTRIDGE_ID, card}, {KEY_RARITY, "legendary"}}));
    };
    EXPECT_EQ(upgrade("laser"), "card_not_owned");
    // Ann lacks both copies and coins here, so this answer also fixes the order in which they are
    // checked.
    EXPECT_EQ(upgrade("shell"), "not_enough_cards");
    command(concat("grant Ann shell=", upgrades.requiredCartridges(battle::Rarity::Common, 1) + 1));
    EXPECT_EQ(upgrade("shell"), "not_enough_coins");
    command(concat("grant Ann coin=", upgrades.requiredCoins(1)));
    EXPECT_EQ(upgrade("shell"), "");
    EXPECT_EQ((std::vector{player().card("shell").level, player().card("shell").copies, player().coins, player().xp}),
              (std::vector{2, 1, 0, upgrades.addedXP(1)}));

    command(concat("set Ann cards=", upgrades.maxCartridgeLevel()));
    EXPECT_EQ(upgrade("shell"), "max_level");
    // At the top level further copies turn into coins. Ann had none left, so her coins must equal
    // the amount reported.
    const int paid = players.grant(ann.user(), {{"shell", 4}}).at(0).coinAmount;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(player().coins, paid);
}

TEST_F(PlayersTest, ADeckIsSixDifferentOwnWeapons) {
    const auto setDeck = [&](int index, const char* last) {
        return ann.call(REQ_SET_USER_DECKS,
                        {{KEY_DECK_INDEX, index},
                         {KEY_DECK, TypedArray{"shell", "triple_shot", "bouncer", "heavy_shell", "dart", last}}});
    };
    // In turn: a card already in the deck, a weapon Ann does not own, a tank's base, and a name
    // that is no card.
    for (const char* unfit : {"shell", "laser", "base_ranger", "none"})
        EXPECT_EQ(refusalOf(setDeck(0, unfit)), "invalid_deck") << unfit;
    EXPECT_EQ(refusalOf(setDeck(4, "scatter_shot")), "invalid_deck_index");

    const TypedObject decks = setDeck(2, "scatter_shot");
    EXPECT_EQ(decks.getInt(KEY_DECK_INDEX), 2);
    EXPECT_EQ(decks.getArray(KEY_USER_DECKS).at(2).asObject().getString("slot6"), "scatter_shot");
    ann.call(REQ_SELECT_USER_DECK, {{KEY_DECK_INDEX, 0}});
    // Deck 0 still ends with its old card, so neither the refused decks nor the one saved at index
    // 2 touched it.
    EXPECT_EQ(player().deck().back(), "buckler");
}

TEST_F(PlayersTest, OnlyOwnPartsAndSkinsCanBeWorn) {
    const auto equip = [&](const char* base) {
        return refusalOf(
            ann.call(REQ_UPDATE_USER_TANK, {{KEY_TANK, StringArray{base, "cannon_trooper", "hero_none"}}}));
    };
    const auto paint = [&] {
        return refusalOf(
            ann.call(REQ_CARTRIDGE_CHANGE_SKIN, {{KEY_CARTRIDGE_ID, "base_scout"}, {KEY_SELECTED_SKIN, "gold"}}));
    };
    EXPECT_EQ(equip("base_scout"), "invalid_tank");
    EXPECT_EQ(equip("shell"), "invalid_tank");
    command("grant Ann base_scout=1");
    EXPECT_EQ(equip("base_scout"), "");
    // The new base must also reach the variables of her session, not just her stored tank.
    EXPECT_EQ(ann.variables().getString(USER_VAR_TANK_BASE), "base_scout");
    EXPECT_EQ(paint(), "skin_not_owned");
    command("grant Ann skin:base_scout:gold=1");
    EXPECT_EQ(paint(), "");
    EXPECT_EQ(players.tankParts(ann.user()).base.skin, "gold");
}

TEST_F(PlayersTest, ResidentsSettleOnceAndCanFight) {
    const std::vector<UserId> residents = feature<Residents>().all();
    ASSERT_FALSE(residents.empty());
    for (const UserId user : residents) {
        EXPECT_TRUE(players.isValidDeck(user, players.get(user).deck()));
        EXPECT_NO_THROW(server().config()->buildTankScheme(players.tankParts(user)));
    }
    // The server is replaced here, so `players` and `ann` must not be used afterwards, and
    // Residents is fetched again. Equal ids show that the residents were kept and not created a
    // second time.
    restart();
    EXPECT_EQ(feature<Residents>().all(), residents);
}

}  // namespace
}  // namespace brannoc::localserver
