/*
 * Pins the data that opens a battle or lets a player rejoin one: teams, tanks and bots, level
 * range, hero effects, the resumed turn and the search behind the battle. Writers produce typed
 * objects, while most readers take the general value made from them, so the round trips pass
 * through that conversion. The last test covers the check of a raw message, which reports the
 * first fault it meets, in an order that depends on whether the battle starts or resumes.
 */
#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/Battle.h"
#include "protocol/BattleOpening.h"
#include "protocol/Common.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/Rooms.h"
#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {

// The start data's own parts are pinned as the room sends them, key for key in their order and type for type, and
// read back whole from the typed object's value, as the room's data and a stored battle's first frame are read.
TEST(BattleOpeningTest, TheStartDataIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    // Two seats that differ on purpose: Ann has a tag and a clan, the bot has neither but has its
    // own health multiplier. The bot's id is negative, which the keyed parts below must carry too.
    const BattleOpening opening{
        .battleID = 12,
        .gameMode = "2v2",
        .telemetryKind = "normal",
        .shieldCollisionVersion = 3,
        .friendlyFire = false,
        .teams = {{{.playerID = 7, .name = "Ann", .medals = 40, .tag = "ANN1", .clanName = "Owls", .clanTag = "OWL"}},
                  {{.playerID = -1, .name = "Bot", .medals = 35, .healthMultiplier = 2}}},
        .tankParts = {{7, {{"base_ranger", 2, "default"}, {"cannon_trooper", 3, "gold"}, {"hero_none", 1, "default"}}}},
        .playerIDs = {7, -1},
        .bots = {{-1, BotBehavior::Steady}},
        .handSize = 4,
        .tutorialName = "duel"};
    // The level range is not part of the opening; it is passed beside it, and its two keys are
    // written at the end.
    const TypedObject data = battleOpeningDocument(opening, {.lowest = 1, .highest = 3});
    // The layout lists each key with the number of its wire type, in the order written, so a moved
    // key or a changed type fails even if the values still read back. It covers the outer level
    // only; the seats are checked below.
    EXPECT_EQ(layoutOf(data), concat(KEY_BATTLE_ID, ":4 ", KEY_BATTLE_GAME_MODE, ":8 ", KEY_BATTLE_TELEMETRY_KIND,
                                     ":8 ", KEY_SHIELD_COLLISION_VERSION, ":4 ", KEY_BATTLE_FRIENDLY_FIRE, ":1 ",
                                     KEY_BATTLE_TEAMS_DATA, ":15 ", KEY_PLAYER_TANK_PARTS, ":16 ", KEY_PLAYER_IDS,
                                     ":16 ", KEY_BOT_BEHAVIORS, ":16 ", KEY_HAND_SIZE, ":4 ", KEY_TUTORIAL_BATTLE_NAME,
                                     ":8 ", KEY_BATTLE_LEVEL_MIN, ":4 ", KEY_BATTLE_LEVEL_MAX, ":4"));
    // A seat's card follows what every seat has, and only what the server knows of it is sent.
    const TypedArray& teams = data.getArray(KEY_BATTLE_TEAMS_DATA);
    // The health multiplier is there although Ann's record does not set it, so it belongs to what
    // every seat has, and her tag and clan follow it.
    EXPECT_EQ(layoutOf(teams.at(0).asArray().at(0).asObject()),
              concat(TEAM_PLAYER_ID, ":4 ", TEAM_PLAYER_NAME, ":8 ", TEAM_PLAYER_MEDAL, ":4 ", KEY_HEALTH_MULTIPLIER,
                     ":4 ", TEAM_PLAYER_TAG, ":8 ", TEAM_PLAYER_CLAN_NAME, ":8 ", TEAM_PLAYER_CLAN_TAG, ":8"));
    // Id, name, medals and health multiplier make the four; the bot's empty tag, clan name and
    // clan tag are not sent.
    EXPECT_EQ(teams.at(1).asArray().at(0).asObject().size(), 4);
    // The ids go out as an object keyed by each id as text, not as an array: 7 becomes "7" with
    // the value 7.
    EXPECT_EQ(data.getObject(KEY_PLAYER_IDS), (TypedObject{{"7", 7}, {"-1", -1}}));
    EXPECT_EQ(data.getObject(KEY_BOT_BEHAVIORS), (TypedObject{{"-1", "steady"}}));

    // One message serves two readers: the opening's reader passes over the level keys, and the
    // levels have a reader of their own.
    const Value message = data.toValue();
    EXPECT_EQ(readBattleOpening(message), opening);
    EXPECT_EQ(readBattleLevels(message), (BattleLevels{1, 3}));

    // What a message leaves out reads as what the client has always taken it for.
    BattleOpening lesson = opening;
    // An empty name means that there is no tutorial, and then the key is left out, not sent empty.
    lesson.tutorialName.clear();
    EXPECT_FALSE(battleOpeningDocument(lesson, {}).has(KEY_TUTORIAL_BATTLE_NAME));
    const BattleOpening bare = readBattleOpening(Value::object({{KEY_BOT_BEHAVIORS, Value::object({{"-2", "calm"}})}}));
    EXPECT_EQ(bare.gameMode, "1v1");
    EXPECT_EQ(bare.telemetryKind, "unknown");
    // Friendly fire is on when the message is silent, so a battle without it must send false
    // explicitly, as the opening above does.
    EXPECT_TRUE(bare.friendlyFire);
    // "calm" is not refused: the bot is kept under its id and given the steady behavior.
    EXPECT_EQ(bare.bots, (RecordsById<BotBehavior>{{-2, BotBehavior::Steady}})) << "every bot plays alike";
    // With only the lowest level known, no range is returned, so a caller never gets an invented
    // upper end.
    EXPECT_EQ(readBattleLevels(Value::object({{KEY_BATTLE_LEVEL_MIN, 1}})), std::nullopt) << "half a range";
}

TEST(BattleOpeningTest, HeroEffectsAndAResumptionAreWrittenAsTheWireHoldsThemAndReadBack) {
    // In a scramble the first number is the player and the second the target, so 7 and -1 land
    // under different keys below.
    const HeroEffects effects{std::vector{-1, 7}, std::vector<AimScramble>{{7, -1}}};
    EXPECT_EQ(heroEffectsDocument(effects),
              (TypedObject{
                  {KEY_HERO_FROZEN_TANK_IDS, TypedArray{-1, 7}},
                  {KEY_HERO_AIM_SCRAMBLES, TypedArray{TypedObject{{KEY_DB_USER_ID, 7}, {KEY_TARGET_USER_ID, -1}}}}}));
    EXPECT_EQ(readHeroEffects(heroEffectsDocument(effects).toValue()), effects);
    // The document of a default record reads back as two empty lists, whereas the next check reads
    // an object without either key as the default record.
    EXPECT_EQ(readHeroEffects(heroEffectsDocument({}).toValue()),
              (HeroEffects{std::vector<int>(), std::vector<AimScramble>()}));
    EXPECT_EQ(readHeroEffects(Value::object()), HeroEffects()) << "no lists";
    // The incomplete scramble is dropped by itself, and the list that held it remains, now empty.
    EXPECT_EQ(
        readHeroEffects(Value::object({{KEY_HERO_AIM_SCRAMBLES, Value::array({Value::object({{KEY_DB_USER_ID, 7}})})}}))
            .aimScrambles,
        std::vector<AimScramble>())
        << "a scramble without a target";

    // The turn, state and duration form a nested part of the record but are written flat, beside
    // the fire flag and the accepted sequence, 9.
    const BattleResumption resumption{{.turn = 4, .state = battle::BattleState::Aiming, .duration = 12}, true, 9};
    // The weapons are handed to the writer separately and are no part of the record, so the
    // reader's result is equal without them.
    const TypedObject weapons{{"7", TypedObject{{"any", 1}}}};
    EXPECT_EQ(battleResumptionDocument(resumption, weapons),
              (TypedObject{{KEY_TURN_NO, 4},
                           {KEY_BATTLE_STATE_NAME, VAL_BATTLE_STATE_AIMING},
                           {KEY_BATTLE_STATE_TIME, 12},
                           {KEY_PLAYER_WEAPON_IDS, weapons},
                           {KEY_CONTROL_FIRE, true},
                           {KEY_MOVEMENT_ACCEPTED_SEQUENCE, 9}}));
    EXPECT_EQ(readBattleResumption(battleResumptionDocument(resumption, weapons).toValue()), resumption);
    // The fire flag alone does not make a resumption. A result of none is how a caller tells a
    // battle's start from a return to one.
    EXPECT_EQ(readBattleResumption(Value::object({{KEY_CONTROL_FIRE, true}})), std::nullopt) << "a battle's start";
}

// The search that a player came from goes to that player alone, attempt before room; a start data that names no attempt
// names no search, whatever room it holds.
TEST(BattleOpeningTest, TheSearchedEntryReadsBackAndIsNothingWithoutAnAttempt) {
    const SearchedEntry entry{.attemptId = "a-1", .roomName = "battle_3"};
    EXPECT_EQ(searchedEntryFields(entry),
              (TypedObject{{KEY_MATCHMAKING_ATTEMPT_ID, "a-1"}, {KEY_ROOM_NAME, "battle_3"}}));
    EXPECT_EQ(readSearchedEntry(searchedEntryFields(entry).toValue()), entry);
    // An empty attempt id counts as no attempt, so the room name beside it is ignored.
    EXPECT_EQ(readSearchedEntry(Value::object({{KEY_MATCHMAKING_ATTEMPT_ID, ""}, {KEY_ROOM_NAME, "battle_3"}})),
              std::nullopt);
}

// The first part that the data lacks, or holds in another shape, is the fault; a resumed battle is checked for its
// tanks before its teams, and needs none of the parts that only a battle's start carries.
TEST(BattleOpeningTest, TheOpeningFaultIsTheFirstPartMissingOrMisshapen) {
    // The smallest message that passes as a start. Each part needs only the right shape: empty
    // objects are enough, even for a player in a team.
    const TypedObject whole{{KEY_BATTLE_TEAMS_DATA, TypedArray{TypedArray{TypedObject{}}, TypedArray{TypedObject{}}}},
                            {KEY_PLAYER_AIM_ANGLES, TypedObject{}},
                            {KEY_PLAYER_AIM_POWERS, TypedObject{}},
                            {KEY_PLAYER_LOCATIONS, TypedObject{}},
                            {KEY_PLAYER_TANK_PARTS, TypedObject{}},
                            {KEY_CURRENT_ENERGIES, TypedObject{}},
                            {KEY_PLAYER_IDS, TypedObject{}},
                            {KEY_BOT_BEHAVIORS, TypedObject{}},
                            {KEY_USER_DECKS, TypedObject{}}};
    EXPECT_EQ(openingFault(whole, OpeningKind::Start), std::nullopt);

    // An empty list of teams is accepted. Read as a start, the same message gets past its teams
    // and fails at the aim angles, the next part checked.
    const TypedObject resumed{{KEY_BATTLE_TEAMS_DATA, TypedArray{}}, {KEY_PLAYER_TANK_PARTS, TypedObject{}}};
    EXPECT_EQ(openingFault(resumed, OpeningKind::Resumption), std::nullopt);
    EXPECT_EQ(openingFault(resumed, OpeningKind::Start), "missing battle angles/powers/locations");

    // The message is taken by value, so removing keys leaves the shared samples whole for the
    // other cases.
    const auto without = [](TypedObject message, std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys)
            message.remove(key);
        return message;
    };
    struct Case {
        TypedObject message;
        OpeningKind kind;
        std::string fault;
    };
    // Indexes in the faults count from 0: an empty team passes at 0, so the object after it is
    // reported at index 1. A part of the wrong shape gets the same text as a missing one, as the
    // locations show. Cases that lack two parts fix the order: without tank parts and decks a
    // start reports the tanks, and a resumption without tanks and teams does so too.
    const std::vector<Case> cases{
        {without(whole, {KEY_BATTLE_TEAMS_DATA}), OpeningKind::Start, "missing teams array"},
        {TypedObject(whole).put(KEY_BATTLE_TEAMS_DATA, TypedArray{TypedArray{}, TypedObject{}}), OpeningKind::Start,
         "team entry not array at index 1"},
        {TypedObject(whole).put(KEY_BATTLE_TEAMS_DATA, TypedArray{TypedArray{TypedObject{}, 3}}), OpeningKind::Start,
         "team player not object at team 0, index 1"},
        {TypedObject(whole).put(KEY_PLAYER_LOCATIONS, TypedArray{}), OpeningKind::Start,
         "missing battle angles/powers/locations"},
        {without(whole, {KEY_PLAYER_TANK_PARTS, KEY_USER_DECKS}), OpeningKind::Start, "missing tank parts"},
        {without(whole, {KEY_USER_DECKS}), OpeningKind::Start, "missing energies/playerIds/botBehaviors/userDecks"},
        {without(resumed, {KEY_PLAYER_TANK_PARTS, KEY_BATTLE_TEAMS_DATA}), OpeningKind::Resumption,
         "missing tank parts"},
        {without(resumed, {KEY_BATTLE_TEAMS_DATA}), OpeningKind::Resumption, "missing teams array"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(openingFault(each.message, each.kind), each.fault) << each.fault;

    // Only the keys whose value is not an array are returned, so the well-formed empty list of
    // scrambles is not named.
    EXPECT_EQ(misshapenHeroEffects({{KEY_HERO_FROZEN_TANK_IDS, 3}, {KEY_HERO_AIM_SCRAMBLES, TypedArray{}}}),
              StringArray{KEY_HERO_FROZEN_TANK_IDS});
    // The frozen tanks are absent here and not reported: a missing list is allowed, a list of
    // another shape is not.
    EXPECT_EQ(misshapenHeroEffects({{KEY_HERO_AIM_SCRAMBLES, TypedObject{}}}), StringArray{KEY_HERO_AIM_SCRAMBLES});
}

}  // namespace brannoc
