#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Chests.h"
#include "protocol/Ladder.h"
#include "protocol/LadderBattle.h"
#include "protocol/MapContributions.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

const LadderRequest EVERYTHING{.requestId = 4,
                               .seasonId = "2",
                               .groupId = "1",
                               .targetMode = TargetMode::Manual,
                               .sectorCode = "B3",
                               .deckIndex = 2,
                               .deckName = "Rush",
                               .slots = {"cannon", ""},
                               .rewardId = "1",
                               .scope = LadderScope::Top};

}  // namespace

// A request writes the format and version, then only the members that it names, then its serial and what the client
// holds; the server reads back what was written.
TEST(LadderWordsTest, EachRequestWritesOnlyTheMembersThatItNames) {
    const std::string head = R"({"format":"clan_ladder_v1","protocolVersion":2,)";
    const std::string tail = R"("requestId":4,"seasonId":"2","groupId":"1"})";
    const std::vector<std::pair<const char*, std::string>> rows{
        {REQ_KESH_MAP_STATE, ""},
        {REQ_KESH_MAP_SET_TARGET_MODE, R"("targetMode":"manual",)"},
        {REQ_KESH_MAP_SET_MANUAL_TARGET, R"("sectorCode":"B3",)"},
        {REQ_KESH_MAP_SET_PRIORITY_TARGET, R"("sectorCode":"B3",)"},
        {REQ_KESH_MAP_GET_DECKS, ""},
        {REQ_KESH_MAP_SAVE_DECK, R"("deckIndex":2,"deckName":"Rush","slots":["cannon",""],)"},
        {REQ_KESH_MAP_CLAIM_REWARD, R"("rewardId":"1",)"},
        {REQ_KESH_MAP_BATTALION_CONTRIBUTIONS, ""},
        {REQ_KESH_MAP_LEADERBOARDS, R"("scope":"top_clans",)"},
    };
    for (const auto& [request, members] : rows)
        EXPECT_EQ(toJson(ladderRequestDocument(request, EVERYTHING)), head + members + tail) << request;

    const TypedObject fields = ladderRequestFields(REQ_KESH_MAP_SAVE_DECK, EVERYTHING);
    EXPECT_EQ(fields.getString(KEY_KESH_MAP_LADDER_PAYLOAD),
              toJson(ladderRequestDocument(REQ_KESH_MAP_SAVE_DECK, EVERYTHING)));
    const LadderRequest read = readLadderRequestFields(fields);
    EXPECT_EQ(read.format, LADDER_FORMAT);
    EXPECT_EQ(read.protocolVersion, LADDER_PROTOCOL_VERSION);
    EXPECT_EQ(std::tie(read.requestId, read.seasonId, read.groupId, read.deckIndex, read.deckName, read.slots),
              std::tie(EVERYTHING.requestId, EVERYTHING.seasonId, EVERYTHING.groupId, EVERYTHING.deckIndex,
                       EVERYTHING.deckName, EVERYTHING.slots));
    EXPECT_EQ(read.targetMode, TargetMode::Auto);
    EXPECT_EQ(read.scope, LadderScope::Group);
}

// A mode that the server does not take reads as the automatic one, a scope that it does not know as the player's own
// group, and a document of no format as empty, which the server refuses as asking for an update.
TEST(LadderWordsTest, WhatTheServerDoesNotKnowReadsAsItsDefault) {
    const LadderRequest home = readLadderRequest(parseJson(R"({"targetMode":"home","scope":"world"})"));
    EXPECT_EQ(home.targetMode, TargetMode::Auto);
    EXPECT_EQ(home.scope, LadderScope::Group);
    EXPECT_EQ(home.format, "");
    EXPECT_EQ(home.protocolVersion, 0);
    EXPECT_EQ(readLadderRequest(parseJson(R"({"targetMode":"manual","scope":"top_clans"})")).targetMode,
              TargetMode::Manual);
}

// The decks go in the snapshot under its own keys, and beside an answer's document under theirs, each card as an
// element of a typed list; a flag that the server has not said is written in neither.
TEST(LadderWordsTest, TheDecksAreWrittenInBothFormsAndReadBackWhole) {
    const WarDeck full{.deckIndex = 1, .deckName = "Rush", .cards = {"cannon", ""}, .ready = true, .usedToday = false};
    const WarDeck unsaid{.deckIndex = 2, .inUse = true};
    EXPECT_EQ(toJson(warDeckDocument(full)),
              R"({"index":1,"name":"Rush","slots":["cannon",""],"ready":true,"usedToday":false,"inUse":false})");
    EXPECT_EQ(readWarDeck(warDeckDocument(full)), full);

    const TypedObject fields = warDeckFields({full, unsaid}, WAR_DECK_COUNT);
    EXPECT_EQ(fields.keys(), (StringArray{KEY_KESH_MAP_MAX_DECKS, KEY_KESH_MAP_DECKS}));
    const TypedObject& first = fields.getArray(KEY_KESH_MAP_DECKS)[0].asObject();
    EXPECT_EQ(first.keys(),
              (StringArray{KEY_KESH_MAP_DECK_INDEX, KEY_KESH_MAP_DECK_NAME, KEY_KESH_MAP_DECK, KEY_KESH_MAP_DECK_READY,
                           KEY_KESH_MAP_DECK_USED_TODAY, KEY_KESH_MAP_DECK_IN_USE}));
    EXPECT_EQ(first[KEY_KESH_MAP_DECK].type(), WireType::Array);
    EXPECT_EQ(
        fields.getArray(KEY_KESH_MAP_DECKS)[1].asObject().keys(),
        (StringArray{KEY_KESH_MAP_DECK_INDEX, KEY_KESH_MAP_DECK_NAME, KEY_KESH_MAP_DECK, KEY_KESH_MAP_DECK_IN_USE}));

    TypedObject answer = fields;
    answer.put(KEY_SUCCESS, true);
    const WarDeckAnswer read = readWarDeckFields(answer);
    EXPECT_TRUE(read.success);
    EXPECT_EQ(read.maxDecks, WAR_DECK_COUNT);
    EXPECT_EQ(read.decks, (std::vector<WarDeck>{full, unsaid}));

    // The whole answer takes its serial from its document, and one whose document cannot be read tells its refusal
    // alone, whatever decks it carries beside it.
    answer.merge(ladderPayloadFields(Value::object({{KEY_LADDER_REQUEST_ID, 7}})));
    const WarDeckAnswer whole = readWarDeckAnswer(answer);
    EXPECT_EQ(std::tuple(whole.success, whole.requestId, whole.decks), std::tuple(true, 7, read.decks));
    answer.put(KEY_KESH_MAP_LADDER_PAYLOAD, "not json");
    const WarDeckAnswer unread = readWarDeckAnswer(answer);
    EXPECT_EQ(std::tuple(unread.success, unread.reasonCode, unread.decks),
              std::tuple(false, std::string("kesh_map_update_required"), std::nullopt));
}

// A claim, the clan's contributions and a push read back as written; a push writes only what it tells.
TEST(LadderWordsTest, TheClaimTheContributionsAndThePushReadBackAsWritten) {
    const Value claim = mapRewardClaimDocument({.chestId = 61, .chestSlot = 4});
    EXPECT_EQ(toJson(claim), R"({"chestId":61,"chestSlot":4})");
    EXPECT_EQ(readMapRewardClaim(claim).chestSlot, 4);
    // The chest that another server names beside the document wins over the document's.
    TypedObject answer = ladderPayloadFields(claim);
    EXPECT_EQ(readMapRewardClaimAnswer(answer).chestId, 61);
    EXPECT_EQ(readMapRewardClaimAnswer(answer.put(KEY_CHEST_ID, 62)).chestId, 62);

    const std::vector<MapContribution> rows{
        {.rank = 1,
         .member = {.userId = 7, .username = "Ann", .playerTag = "#A7", .role = WireWord<ClanRole>::read("leader")},
         .score = 30,
         .battleCount = 2}};
    const Value contributions = mapContributionsDocument(rows);
    EXPECT_EQ(toJson(contributions),
              R"({"members":[{"rank":1,"userId":7,"username":"Ann","playerTag":"#A7","role":"leader","score":30,)"
              R"("battleCount":2}]})");
    const MapContributions read = readMapContributions(contributions);
    ASSERT_EQ(read.members.size(), 1u);
    EXPECT_EQ(read.members[0].member, rows[0].member);
    EXPECT_EQ(read.members[0].score, 30);

    EXPECT_EQ(toJson(ladderUpdateDocument({.refreshRequired = true})), R"({"refreshRequired":true})");
    const LadderUpdate push{
        .refreshRequired = true, .seasonId = "3", .groupId = "2", .windowOpen = false, .revision = "9"};
    const LadderUpdate back = readLadderUpdate(ladderUpdateDocument(push));
    EXPECT_EQ(std::tie(back.refreshRequired, back.seasonId, back.groupId, back.windowOpen, back.revision),
              std::tie(push.refreshRequired, push.seasonId, push.groupId, push.windowOpen, push.revision));
    EXPECT_FALSE(back.admissionEnabled.has_value());
}

// An answer's document ends with the format and version; the client settles its success and reason from the keys beside
// it, and reads a document of another version, or none, as a refusal that asks for an update.
TEST(LadderWordsTest, AnAnswersDocumentTravelsWithItsFormatAndVersion) {
    const TypedObject fields = ladderPayloadFields(Value::object({{KEY_LADDER_REQUEST_ID, 3}}));
    EXPECT_EQ(fields.getString(KEY_KESH_MAP_LADDER_PAYLOAD),
              R"({"requestId":3,"format":"clan_ladder_v1","protocolVersion":2})");

    Value answer = fields.toValue();
    EXPECT_EQ(readLadderAnswer(readLadderPayload(answer)).success, true);
    EXPECT_TRUE(isLadderDocument(readLadderPayload(answer)));
    EXPECT_FALSE(isLadderDocument(readLadderPayload(Value::object({{KEY_KESH_MAP_LADDER_PAYLOAD, "not json"}}))));
    answer.set(KEY_SUCCESS, false).set(KEY_REASON_CODE, "kesh_map_ladder_comeback");
    const LadderAnswer refused = readLadderAnswer(readLadderPayload(answer));
    EXPECT_EQ(std::tuple(refused.success, refused.reasonCode, refused.requestId),
              std::tuple(false, std::string("kesh_map_ladder_comeback"), 3));

    for (const char* payload : {"", R"({"format":"clan_ladder_v1","protocolVersion":1})", "not json"}) {
        const LadderAnswer old =
            readLadderAnswer(readLadderPayload(Value::object({{KEY_KESH_MAP_LADDER_PAYLOAD, payload}})));
        EXPECT_EQ(std::tuple(old.success, old.reasonCode), std::tuple(false, std::string("kesh_map_update_required")))
            << payload;
    }
}

// A season's id goes as the number that it is, its times as whole milliseconds; an id that no number would give back
// as the same text goes as text. Each reads back as written.
TEST(LadderWordsTest, ASeasonIsWrittenWithItsIdAsANumberAndReadBackWhole) {
    const MapSeason season{.id = "3",
                           .number = 3,
                           .state = SeasonState::Active,
                           .phase = SeasonPhase::Training,
                           .endMs = 1'799'064'022'266,
                           .windowStartMs = 1'799'000'000'000,
                           .windowEndMs = 1'799'010'000'000,
                           .windowOpen = true,
                           .dayKey = "20822",
                           .dailyWindows = {{"18:00", "22:00"}},
                           .timeZone = SEASON_TIME_ZONE_UTC};
    const Value written = mapSeasonDocument(season);
    EXPECT_EQ(toJson(written),
              R"({"id":3,"number":3,"state":"active","phase":"training","endMs":1799064022266,)"
              R"("windowStartMs":1799000000000,"windowEndMs":1799010000000,"windowOpen":true,"dayKey":"20822",)"
              R"("dailyWindows":[{"start":"18:00","end":"22:00"}],"timeZone":"UTC"})");
    const MapSeason read = readMapSeason(parseJson(toJson(written)));
    EXPECT_EQ(std::tie(read.id, read.number, read.phase, read.endMs, read.windowOpen, read.dailyWindows, read.timeZone),
              std::tie(season.id, season.number, season.phase, season.endMs, season.windowOpen, season.dailyWindows,
                       season.timeZone));
    for (const char* id : {"s-3", "03", "1234567890123456789012"})
        EXPECT_EQ(readMapSeason(parseJson(toJson(mapSeasonDocument({.id = id})))).id, id);

    EXPECT_EQ(read.state, SeasonState::Active);
    const MapSeason paused = readMapSeason(parseJson(R"({"state":"paused"})"));
    EXPECT_NE(paused.state, SeasonState::Active);
    EXPECT_EQ(mapSeasonDocument(paused)[SEASON_STATE].asText(), "paused");
}

// Each way that a battle can end for the map is pinned as the server has always worded it, and reads back whole.
TEST(LadderWordsTest, EachImpactIsWordedAsTheServerAlwaysHasAndReadsBackWhole) {
    using enum SeasonPhase;
    const std::vector<std::pair<KeshMapImpact, std::string>> rows{
        {{.phase = Training, .success = true}, R"("earnedScore":0,"phase":"training")"},
        {{.reasonCode = "kesh_map_war_closed"}, R"("success":false,"reasonCode":"kesh_map_war_closed")"},
        {{.admittedTargetCode = "S012", .phase = Settling, .success = true, .pending = true},
         R"("pending":true,"earnedScore":0,"admittedTargetCode":"S012","phase":"settling")"},
        {{.phase = War, .resolution = ImpactResolution::ClanDisbanded, .success = true},
         R"("earnedScore":0,"resolutionReason":"clan_disbanded","phase":"war")"},
        {{.scoreAdded = 30,
          .admittedTargetCode = "S012",
          .resolvedTargetCode = "S001",
          .phase = War,
          .resolution = ImpactResolution::HomeRecovery,
          .success = true,
          .captured = true},
         R"("earnedScore":30,"admittedTargetCode":"S012","resolvedTargetCode":"S001","phase":"war","captured":true,)"
         R"("resolutionReason":"home_recovery")"},
        {{.scoreAdded = 10, .admittedTargetCode = "S012", .resolvedTargetCode = "S012", .phase = War, .success = true},
         R"("earnedScore":10,"admittedTargetCode":"S012","resolvedTargetCode":"S012","phase":"war","captured":false)"},
        // What this server never says still travels, for a recording that keeps another's words.
        {{.scoreAdded = 5, .reasonCode = "late", .duplicate = true, .captured = true},
         R"("success":false,"reasonCode":"late","earnedScore":5,"captured":true,"duplicate":true)"},
    };
    for (auto [impact, document] : rows) {
        impact.playerId = 7;
        impact.reservationToken = "b1";
        const TypedObject fields = keshMapImpactsFields({impact});
        const TypedArray& answers = fields.getArray(KEY_KESH_MAP_BATTLE_RESULTS);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(
            answers[0].asObject().getString(KEY_KESH_MAP_LADDER_PAYLOAD),
            "{" + document + R"(,"userId":7,"reservationToken":"b1","format":"clan_ladder_v1","protocolVersion":2})");
        EXPECT_EQ(readKeshMapImpacts(fields.toValue()), std::vector{impact}) << document;
    }
}

}  // namespace brannoc
