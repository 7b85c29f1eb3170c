#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "protocol/ChallengeSummary.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

ChallengeSummary open() {
    return {.enabled = true,
            .serverTime = 10,
            .occurrenceId = 7,
            .startsAt = 1,
            .endsAt = 100,
            .resultsEndsAt = 200,
            .nextStartsAt = 200,
            .rules = {.minimumLevel = 7, .retryGems = 20, .entryCutoffMinutes = 30, .chestRoad = {2, 3}},
            .entryEnabled = true,
            .presentation = {.names = {{"en", "Cup"}}, .defaultLanguage = "en"},
            .banner = BannerManifest{.revision = 1,
                                     .url = "https://host/b",
                                     .contentLength = 9,
                                     .checksumMd5 = std::string(32, 'a'),
                                     .width = 1200,
                                     .height = 300},
            .announcedHotHour = HotHour{40, 50},
            .participation = {.activeRunId = 3, .attempts = 1}};
}

}  // namespace

// The server writes the summary in the order in which the client has always had it, the hot hour after the server's
// time; a disabled challenge says that and the time alone, and a state adds its runs whether or not it is enabled.
TEST(ChallengeSummaryTest, ASummaryIsWrittenInItsOrderAndAStateAddsItsRuns) {
    EXPECT_EQ(toJson(challengeSummaryDocument(open())),
              R"({"enabled":true,"serverTime":10,"hotHour":{"enabled":true,"startsAt":40,"endsAt":50},)"
              R"("occurrenceId":7,"startsAt":1,"endsAt":100,"resultsEndsAt":200,"nextStartsAt":200,"finalized":false,)"
              R"("rules":{"minimumLevel":7,"retryGems":20,"entryCutoffMinutes":30,"chestRoad":[2,3]},)"
              R"("availability":{"entry_enabled":true,"matchmaking_enabled":false},)"
              R"("presentation":{"names":{"en":"Cup"},"defaultLanguage":"en","banner":{"enabled":true,"revision":1,)"
              R"("url":"https://host/b","contentLength":9,"checksumMd5":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",)"
              R"("width":1200,"height":300}},"participation":{"active_run_id":3,"attempts":1}})");
    ChallengeSummary closed = open();
    closed.enabled = false;
    EXPECT_EQ(toJson(challengeSummaryDocument(closed)), R"({"enabled":false,"serverTime":10})");
    ChallengeState state{closed};
    state.runs = {{.id = 3, .status = ChallengeRunStatus::Active}};
    state.matchUnresolved = true;
    const Value written = challengeStateDocument(state);
    EXPECT_EQ(written["runs"][0]["id"], 3);
    EXPECT_TRUE(written["matchUnresolved"].isTrue());
    ChallengeSummary bare = open();
    bare.banner.reset();
    bare.announcedHotHour.reset();
    EXPECT_FALSE(challengeSummaryDocument(bare).has("hotHour"));
    EXPECT_FALSE(challengeSummaryDocument(bare)["presentation"].has("banner"));
}

// What the server writes, the client reads back whole, through the JSON text that carries it; a push written as the
// summary speaks of every part.
TEST(ChallengeSummaryTest, ASummaryAStateAndAPushReadBackAsWritten) {
    ChallengeState state{open()};
    state.runs = {{.id = 3, .occurrenceId = 7, .wins = 2, .status = ChallengeRunStatus::Active, .attemptNumber = 1}};
    const std::optional<ChallengeState> read = readChallengeState(parseJson(toJson(challengeStateDocument(state))));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::tuple(read->serverTime, read->occurrenceId, read->startsAt, read->endsAt, read->resultsEndsAt),
              std::tuple(10, 7, 1, 100, 200));
    EXPECT_EQ(read->rules, state.rules);
    EXPECT_EQ(std::pair(read->entryEnabled, read->matchmakingEnabled), std::pair(true, false));
    EXPECT_EQ(read->presentation.names, state.presentation.names);
    ASSERT_TRUE(read->banner.has_value());
    EXPECT_EQ(std::tuple(read->banner->url, read->banner->contentLength, read->banner->width),
              std::tuple("https://host/b", 9, 1200));
    ASSERT_TRUE(read->announcedHotHour.has_value());
    EXPECT_EQ(read->announcedHotHour->endsAt, 50);
    EXPECT_EQ(read->participation.activeRunId, 3);
    ASSERT_EQ(read->runs.size(), 1u);
    EXPECT_EQ(read->runs[0].wins, 2);

    const std::optional<ChallengePush> push = readChallengePush(challengeSummaryDocument(open()));
    ASSERT_TRUE(push.has_value());
    EXPECT_TRUE(push->saysEnabled && push->saysStartsAt && push->saysEndsAt && push->saysResultsEndsAt &&
                push->saysNextStartsAt && push->saysFinalized && push->saysRules && push->saysAvailability &&
                push->saysPresentation);
}

// Each win earns the road's chest for it, and wins beyond the road its last.
TEST(ChallengeSummaryTest, AWinEarnsItsChestOnTheRoad) {
    const ChallengeRules rules{.chestRoad = {2, 3, 5}};
    for (const auto& [win, chest] : {std::pair{1, 2}, {3, 5}, {9, 5}, {0, 0}})
        EXPECT_EQ(rules.chestForWin(win), chest) << win;
    EXPECT_EQ(ChallengeRules{}.chestForWin(1), 0);
}

}  // namespace brannoc
