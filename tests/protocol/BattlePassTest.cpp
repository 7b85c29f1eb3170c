#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/BattlePass.h"
#include "protocol/PassChestPreviews.h"
#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

ChestCatalogTables catalog(double coins) {
    return {.chestType = "chest", .entries = {{.key = "coin", .chance = 1, .amount = coins, .tolerance = 10}}};
}

// The rules are pinned as the state holds them; a kind that this game does not know reads as the other kind.
TEST(PassDocumentsTest, TheEarningRulesAreWrittenAsTheStateHoldsThemAndReadBackWhole) {
    const PassEarningRules rules{.completionXp = 10,
                                 .winXp = 20,
                                 .eligibleModes = {"1v1", "br3"},
                                 .eligibleKinds = {PassBattleKind::Normal, PassBattleKind::KeshMap}};
    const std::string json =
        R"({"completionXp":10,"winXp":20,"eligibleModes":["1v1","br3"],"eligibleKinds":["normal","kesh_map"]})";
    EXPECT_EQ(toJson(passEarningRulesDocument(rules)), json);
    EXPECT_EQ(readPassEarningRules(parseJson(json)), rules);

    EXPECT_EQ(readPassEarningRules(parseJson(R"({"eligibleKinds": ["challenge", "arena", 3]})"))->eligibleKinds,
              (std::vector{PassBattleKind::Challenge, PassBattleKind::Other, PassBattleKind::Other}));
    for (const char* absent : {"null", "[]", R"("rules")"})
        EXPECT_FALSE(readPassEarningRules(parseJson(absent))) << absent;
}

// A chest's catalogue and its grades' read back into the same record; what the client could not look up or show is
// left out: a key that is not the chest's id as the server writes it, and a catalogue that lacks a table.
TEST(PassDocumentsTest, ChestPreviewsReadBackWholeAndLeaveOutWhatCannotBeShown) {
    const PassChestPreviews previews{{2, {.catalog = catalog(100)}},
                                     {101, {.grades = {{1, catalog(10)}, {6, catalog(60)}}}}};
    const Value document = passChestPreviewsDocument(previews);
    EXPECT_EQ(document["101"]["rewardTiers"]["6"]["catalog"]["amounts"]["coin"], Value(60));
    EXPECT_FALSE(document["101"].has("catalog"));
    EXPECT_EQ(readPassChestPreviews(document), previews);

    Value damaged = document;
    damaged.set("02", document["2"])
        .set("chest", document["2"])
        .edit("101")
        .edit("rewardTiers")
        .set("x", document["2"]);
    damaged.edit("2").edit("catalog").erase("tolerances");
    EXPECT_EQ(readPassChestPreviews(damaged), (PassChestPreviews{{2, {}}, {101, previews.at(101)}}));
}

// Each action sends its own ids alone, each field under the wire type that it has always had; the server reads back
// what was asked, and nothing of an action that it does not know.
TEST(PassDocumentsTest, EachRequestSendsTheIdsOfItsActionAndReadsBack) {
    const struct {
        PassRequest request;
        const char* layout;
    } cases[] = {
        {{.action = PassAction::State, .token = "t", .seasonId = 3}, "action:8 token:8 seasonId:5"},
        {{.action = PassAction::Claim, .token = "t", .rewardId = 10'017, .optionId = "cards"},
         "action:8 token:8 rewardId:5 optionId:8"},
        {{.action = PassAction::ClanGift, .token = "t", .purchaseId = 4}, "action:8 token:8 purchaseId:5"},
    };
    for (const auto& [request, layout] : cases) {
        const TypedObject fields = passRequestFields(request);
        EXPECT_EQ(layoutOf(fields), layout);
        const std::optional<PassRequest> read = readPassRequest(fields);
        ASSERT_TRUE(read) << layout;
        EXPECT_EQ(std::tie(read->action, read->token, read->seasonId, read->rewardId, read->optionId, read->purchaseId),
                  std::tie(request.action, request.token, request.seasonId, request.rewardId, request.optionId,
                           request.purchaseId));
        // The answer repeats the action, as the server's router echoes it.
        EXPECT_EQ(readPassAnswerAction(fields), request.action) << layout;
    }
    EXPECT_EQ(readPassAnswerAction({{"action", "reset"}}).word(), "reset");
    EXPECT_EQ(passRequestFields({}).getString("action"), "state");
    EXPECT_FALSE(readPassRequest({{"action", "reset"}, {"token", "t"}}));
    EXPECT_FALSE(readPassRequest({{"token", "t"}}));
}

// The state is pinned as the client reads it, its season's fields first; a mission keeps out what the game data left
// out of it, and the whole state reads back as written.
TEST(PassDocumentsTest, TheStateIsWrittenWithItsSeasonFirstAndReadsBackWhole) {
    const PassMissionRecord intro{
        .id = "intro", .target = 1, .xp = 50, .progress = 1, .completed = true, .releasesAt = 100};
    const PassMissionRecord weekly{.id = "week2_wins",
                                   .metric = PassMetric::Wins,
                                   .target = 4,
                                   .xp = 200,
                                   .releaseDay = 7,
                                   .modes = std::vector<std::string>{"1v1"},
                                   .releasesAt = 700};
    const Value coin = Value::object({{"type", "coin"}, {"amount", 100}});
    PassStateRecord state{
        .road = {{.xp = 50, .free = {coin}, .premium = {coin}, .tier = 1}},
        .unclaimedRewards =
            {{.id = 20'024, .seasonId = 2, .tier = 1, .track = PassTrack::Premium, .locked = true, .reward = coin}},
        .intro = intro,
        .missions = {weekly},
        .presentation = Value::object({{"names", Value::object({{"en", "Dusk"}, {"de", "Dämmerung"}})}})};
    PassStanding& standing = state;
    standing = {
        .available = true,
        .enabled = true,
        .serverTime = 150,
        .archive = {{.seasonId = 1, .seasonNumber = 1, .startsAt = 1, .endsAt = 100, .earnedTier = 3}},
        .configRevision = 1,
        .minimumLevel = 3,
        .eligible = true,
        .xp = 60,
        .totalXp = 50,
        .chestPreviews = std::make_shared<const PassChestPreviews>(PassChestPreviews{{2, {.catalog = catalog(5)}}}),
        .earningRules = PassEarningRules{.completionXp = 10}};
    static_cast<PassSeason&>(state) = {
        .seasonId = 2, .seasonNumber = 2, .startsAt = 100, .endsAt = 900, .earnedTier = 1};
    const Value written = passStateDocument(state);
    const std::string coinJson = R"({"type":"coin","amount":100})";
    EXPECT_EQ(toJson(written).substr(0, toJson(written).find(R"(,"chestPreviews")")),
              R"({"seasonId":2,"seasonNumber":2,"startsAt":100,"endsAt":900,"earnedTier":1,"available":true,)"
              R"("enabled":true,"serverTime":150,"archive":[{"seasonId":1,"seasonNumber":1,"startsAt":1,"endsAt":100,)"
              R"("earnedTier":3}],"configRevision":1,"minimumLevel":3,"eligible":true,"premium":false,"xp":60,)"
              R"("totalXp":50,"road":[{"xp":50,"free":[)" +
                  coinJson + R"(],"premium":[)" + coinJson +
                  R"(],"tier":1}],"unclaimedRewards":[{"id":20024,"season_id":2,"tier":1,"track":"premium",)"
                  R"("part_index":0,"locked":true,"reward":)" +
                  coinJson +
                  R"(}],"intro":{"id":"intro","target":1,"xp":50,"progress":1,"completed":true,"releasesAt":100},)"
                  R"("missions":[{"id":"week2_wins","metric":"wins","target":4,"xp":200,"releaseDay":7,)"
                  R"("modes":["1v1"],"progress":0,"completed":false,"releasesAt":700}],)"
                  R"("presentation":{"names":{"en":"Dusk","de":"Dämmerung"}})");

    const std::optional<PassStateRecord> checked = readPassState(parseJson(toJson(written)));
    ASSERT_TRUE(checked);
    const PassStateRecord& read = *checked;
    EXPECT_EQ(static_cast<const PassSeason&>(read), static_cast<const PassSeason&>(state));
    EXPECT_EQ(std::tie(read.available, read.serverTime, read.archive, read.minimumLevel, read.eligible, read.xp,
                       read.totalXp),
              std::tie(state.available, state.serverTime, state.archive, state.minimumLevel, state.eligible, state.xp,
                       state.totalXp));
    EXPECT_EQ(
        std::tie(read.road, read.unclaimedRewards, read.intro, read.missions, read.presentation, read.earningRules),
        std::tie(state.road, state.unclaimedRewards, state.intro, state.missions, state.presentation,
                 state.earningRules));
    ASSERT_TRUE(read.chestPreviews);
    EXPECT_EQ(*read.chestPreviews, *state.chestPreviews);

    // A season without a number is written without one, and one without earning rules has none.
    PassStateRecord bareState;
    bareState.seasonId = 4;
    const Value bare = passStateDocument(bareState);
    EXPECT_FALSE(bare.has("seasonNumber"));
    EXPECT_FALSE(bare.has("earningRules"));
}

// A state reads only where each field is of the kind that the server writes; one that is not available needs no more
// than its flags, its clock, its archive and an empty list of rewards.
TEST(PassDocumentsTest, AStateReadsOnlyWhereEachFieldIsOfItsKind) {
    const std::string unavailable =
        R"({"available": false, "enabled": true, "serverTime": 5, "archive": [], "unclaimedRewards": [], "road": 1})";
    EXPECT_TRUE(readPassState(parseJson(unavailable)));
    for (const char* broken : {"5.5", "-5", "9007199254740992", R"("5")", "true"})
        EXPECT_FALSE(readPassState(parseJson(replaceFirst(unavailable, "5", broken)))) << broken;
    EXPECT_FALSE(readPassState(parseJson(replaceFirst(unavailable, "true", "1"))));
    EXPECT_FALSE(readPassState(parseJson(replaceFirst(unavailable, R"(, "unclaimedRewards": [])", ""))));
    EXPECT_FALSE(readPassState(parseJson(replaceFirst(unavailable, "false", "true"))));
}

}  // namespace
}  // namespace brannoc
