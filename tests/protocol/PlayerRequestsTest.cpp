#include "protocol/OwnedCards.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerRequests.h"
#include "protocol/PlayerStats.h"
#include "protocol/Rooms.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// Each request as the client has always worded it, key by key and under its wire type (a card's id as a long text, a
// deck as an array, a tank as a packed array of texts); each reads back as the record that wrote it.
TEST(PlayerRequestsTest, EachRequestIsWrittenAsTheWireHasItAndReadBack) {
    const CardUpgradeRequest upgrade{"shell", battle::Rarity::Rare};
    EXPECT_EQ(cardUpgradeParams(upgrade), TypedObject().putText(KEY_CARTRIDGE_ID, "shell").putText(KEY_RARITY, "rare"));
    EXPECT_EQ(readCardUpgradeRequest(cardUpgradeParams(upgrade)), upgrade);

    const SkinChoice skin{"base_scout", "gold"};
    EXPECT_EQ(skinChoiceParams(skin),
              TypedObject().putText(KEY_CARTRIDGE_ID, "base_scout").putText(KEY_SELECTED_SKIN, "gold"));
    EXPECT_EQ(readSkinChoice(skinChoiceParams(skin)), skin);

    const TankChoice tank{{"base_scout", "cannon_trooper", "hero_none"}};
    EXPECT_EQ(tankChoiceParams(tank),
              (TypedObject{{KEY_TANK, StringArray{"base_scout", "cannon_trooper", "hero_none"}}}));
    EXPECT_EQ(readTankChoice(tankChoiceParams(tank)), tank);

    const DeckSave save{2, {"shell", "dart"}};
    EXPECT_EQ(deckSaveParams(save), (TypedObject{{KEY_DECK_INDEX, 2}, {KEY_DECK, TypedArray{"shell", "dart"}}}));
    EXPECT_EQ(readDeckSave(deckSaveParams(save)), save);
    EXPECT_EQ(readDeckSelection(deckSelectionParams({3})).index, 3);
    EXPECT_EQ(readDeckSelection({}).index, -1);
}

// The tank that a choice leaves is told in the player's own variables, a part each; the client takes it only whole.
TEST(PlayerRequestsTest, TheTankInThePlayersVariablesReadsBackOnlyWhole) {
    const TankVariables tank{"base_scout", "cannon_trooper", "hero_none"};
    const TypedObject variables = tankVariables(tank);
    EXPECT_EQ(variables, (TypedObject{{USER_VAR_TANK_BASE, "base_scout"},
                                      {USER_VAR_TANK_CANNON, "cannon_trooper"},
                                      {USER_VAR_TANK_HERO, "hero_none"}}));
    EXPECT_EQ(readTankVariables(variables), tank);

    for (const std::string_view part : TANK_VARIABLES) {
        TypedObject empty = variables;
        empty.putText(part, "");
        EXPECT_EQ(readTankVariables(empty), std::nullopt) << part;
        TypedObject mistyped = variables;
        mistyped.put(part, 3);
        EXPECT_EQ(readTankVariables(mistyped), std::nullopt) << part;
    }
    EXPECT_EQ(readTankVariables({}), std::nullopt);
}

// Whether the player may be matched says nothing where it is absent, and no where it is not a flag; a battle room
// without an arena has none.
TEST(PlayerRequestsTest, TheReadinessAndTheArenaInTheVariablesReadBack) {
    EXPECT_EQ(matchmakingReadinessVariables(false), (TypedObject{{USER_VAR_READY_FOR_MATCH_MAKING, false}}));
    for (const bool ready : {true, false})
        EXPECT_EQ(readMatchmakingReadiness(matchmakingReadinessVariables(ready)), ready);
    EXPECT_EQ(readMatchmakingReadiness({}), std::nullopt);
    EXPECT_EQ(readMatchmakingReadiness({{USER_VAR_READY_FOR_MATCH_MAKING, "yes"}}), false);

    EXPECT_EQ(battleRoomVariables(4), (TypedObject{{ROOM_VAR_ARENA, 4}}));
    EXPECT_EQ(readBattleRoomArena(battleRoomVariables(4)), 4);
    EXPECT_EQ(readBattleRoomArena({}), -1);
}

// The server writes each deck with its position and a slot for each card; a reader takes the slots that it asks for,
// a position under the older key, and a record that is no object as an empty deck without a position.
TEST(PlayerRequestsTest, TheDecksAreWrittenAsTheWireHasThemAndReadLoosely) {
    const DeckList list{.decks = {{0, {"a", "b"}}, {1, {"c", "d"}}}, .selectedIndex = 1};
    const TypedObject wire{
        {KEY_USER_DECKS, TypedArray{TypedObject{{KEY_DECK_INDEX, 0}, {"slot1", "a"}, {"slot2", "b"}},
                                    TypedObject{{KEY_DECK_INDEX, 1}, {"slot1", "c"}, {"slot2", "d"}}}},
        {KEY_DECK_INDEX, 1}};
    EXPECT_EQ(deckListParams(list), wire);
    EXPECT_EQ(readDeckList(wire, 2), list);

    const DeckList loose =
        readDeckList({{KEY_USER_DECKS, TypedArray{TypedObject{{"deck_index", 4}, {"slot1", "e"}}, 7}}}, 2);
    EXPECT_EQ(loose, (DeckList{.decks = {{4, {"e", ""}}, {-1, {"", ""}}}}));
}

TEST(PlayerRequestsTest, AnswersReadAsTheServerWritesThem) {
    const PlayerStatsAnswer stats{
        .balances = {40, 900, 120}, .medals = 31, .mostMedals = 45, .arena = 2, .totalBattles = 17};
    const TypedObject statsWire{{KEY_GEM, 40},       {KEY_COIN, 900}, {KEY_XP, 120},          {KEY_MEDAL, 31},
                                {KEY_MEDAL_ATH, 45}, {KEY_ARENA, 2},  {KEY_TOTAL_BATTLES, 17}};
    EXPECT_EQ(statsParams(stats), statsWire);
    EXPECT_EQ(readStatsAnswer(statsWire), stats);
    EXPECT_FALSE(readStatsAnswer({{KEY_GEM, 1}}).totalBattles);

    // What the stats must hold counts the shares of the search and of the bar on surrenders, which other features add.
    TypedObject whole = statsWire;
    whole.merge(botsOnlyStatsFields(true));
    EXPECT_EQ(missingStatsFields(whole),
              (StringArray{"key_consecutive_surrenders", "key_surrender_limit", "key_surrender_block_minutes",
                           "key_battle_blocked_until", "key_cooldown_remaining"}));
    EXPECT_TRUE(readBotsOnlyStats(whole));
    EXPECT_FALSE(readBotsOnlyStats(statsWire));

    TypedObject upgraded = cardUpgradeAnswerParams({.cardId = "shell", .level = 3, .addedXp = 8});
    EXPECT_EQ(upgraded, (TypedObject{{KEY_LEVEL, 3}, {KEY_XP, 8}}));
    // The card's id is the request's, repeated by the server.
    EXPECT_EQ(readCardUpgradeAnswer(upgraded.put(KEY_CARTRIDGE_ID, "shell")), (CardUpgradeAnswer{"shell", 3, 8}));
    EXPECT_EQ(skinChoiceAnswerParams({"shell", "gold"}), (TypedObject{{KEY_SELECTED_SKIN, "gold"}}));
    EXPECT_EQ(readOwnedEmotes(ownedEmotesParams({{"emote_wink"}})).emotes, StringArray{"emote_wink"});
}

// The card list travels as a JSON text of one record a card; a text that holds no list is none.
TEST(PlayerRequestsTest, TheCardListIsTheTextThatTheWireHasAndReadsBack) {
    const std::vector<OwnedCard> cards{{"shell", 3, 4, {"default", "gold"}, "gold"}, {"dart", 1, 0, {"default"}}};
    const std::string text =
        R"([{"key_cartridge_id":"shell","key_level":3,"key_cards":4,"key_owned_skins":["default","gold"],)"
        R"("key_selected_skin":"gold"},{"key_cartridge_id":"dart","key_level":1,"key_cards":0,)"
        R"("key_owned_skins":["default"],"key_selected_skin":"default"}])";
    EXPECT_EQ(ownedCardsText(cards), text);
    EXPECT_EQ(readOwnedCards(text), cards);
    EXPECT_EQ(readOwnedCards(R"([{"key_cartridge_id":"dart"}])")->front().selectedSkin, DEFAULT_SKIN);
    for (const char* notAList : {"{}", "", "[1,"})
        EXPECT_EQ(readOwnedCards(notAList), std::nullopt) << notAList;

    // An answer carries the text under its key; one that holds no list, or no text, is told as a list that is
    // unreadable.
    EXPECT_EQ(carriedCardsFields(cards), (TypedObject{{KEY_USER_CARTRIDGES, text}}));
    EXPECT_EQ(readCarriedCards(carriedCardsFields(cards)), (CarriedCards{.listed = true, .cards = cards}));
    EXPECT_EQ(readCarriedCards({{KEY_USER_CARTRIDGES, "[1,"}}), (CarriedCards{.listed = true, .unreadable = true}));
    EXPECT_EQ(readCarriedCards({{KEY_USER_CARTRIDGES, 3}}), (CarriedCards{.listed = true, .unreadable = true}));
    EXPECT_EQ(readCarriedCards({}), CarriedCards{});
}

}  // namespace
}  // namespace brannoc
