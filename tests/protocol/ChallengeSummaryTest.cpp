/*
 * Checks how a challenge's summary, its full state and its pushed changes are written, read and
 * applied. Records built in code are written to documents and read back, while JSON literals with
 * one member swapped show what the readers accept or refuse. A state extends the summary with
 * runs, and a push is laid over a state that was read before, guided by flags for the parts it
 * mentions. The remaining cases cover rules worked out from the records: the chest for a win, the
 * next moment of change, and whether a banner's picture fits.
 */
#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "protocol/ChallengeSummary.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// The merge replaces a top-level member whole instead of descending into it. The case with an
// empty availability relies on this, as it has to lose the matchmaking flag of the base.
Value changed(const char* base, const char* changes) {
    return parseJson(base).merge(parseJson(changes));
}

// A small enabled state that still reads: it leaves out the next start, the finalized flag and the
// presentation. Matchmaking is on and the hot hour lies inside the event, 40 to 50 within 0 to
// 100, because the boundary cases need both.
constexpr char STATE[] = R"({"enabled": true, "serverTime": 10, "occurrenceId": 7, "startsAt": 0, "endsAt": 100,
    "resultsEndsAt": 200, "rules": {"chestRoad": [2]}, "availability": {"matchmaking_enabled": true}, "runs": [],
    "hotHour": {"enabled": true, "startsAt": 40, "endsAt": 50}})";

// A summary with its optional parts filled in. Matchmaking stays off while entry is on, so that a
// mix-up of the two flags shows.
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

// The server writes the summary in its fixed order, the hot hour after the server's time; a disabled challenge says
// that and the time alone, and a state adds its runs whether or not it is enabled.
TEST(ChallengeSummaryTest, ASummaryIsWrittenInItsOrderAndAStateAddsItsRuns) {
    // Comparing the text pins the order of the keys as well as the values. The banner, a member of
    // the summary itself, is written inside the presentation, and both it and the hot hour gain an
    // "enabled" that their records do not hold.
    EXPECT_EQ(toJson(challengeSummaryDocument(open())),
              R"({"enabled":true,"serverTime":10,"hotHour":{"enabled":true,"startsAt":40,"endsAt":50},)"
              R"("occurrenceId":7,"startsAt":1,"endsAt":100,"resultsEndsAt":200,"nextStartsAt":200,"finalized":false,)"
              R"("rules":{"minimumLevel":7,"retryGems":20,"entryCutoffMinutes":30,"chestRoad":[2,3]},)"
              R"("availability":{"entry_enabled":true,"matchmaking_enabled":false},)"
              R"("presentation":{"names":{"en":"Cup"},"defaultLanguage":"en","banner":{"enabled":true,"revision":1,)"
              R"("url":"https://host/b","contentLength":9,"checksumMd5":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",)"
              R"("width":1200,"height":300}},"participation":{"active_run_id":3,"attempts":1}})");
    // The copy keeps its schedule, rules and banner, so it is the writer that must drop them once
    // the challenge is disabled.
    ChallengeSummary closed = open();
    closed.enabled = false;
    EXPECT_EQ(toJson(challengeSummaryDocument(closed)), R"({"enabled":false,"serverTime":10})");
    ChallengeState state{closed};
    state.runs = {{.id = 3, .status = ChallengeRunStatus::Active}};
    state.matchUnresolved = true;
    const Value written = challengeStateDocument(state);
    EXPECT_EQ(written["runs"][0]["id"], 3);
    EXPECT_TRUE(written["matchUnresolved"].isTrue());
    // A missing hot hour or banner leaves no key behind, neither a null nor an entry marked as
    // disabled.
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
    // Going through text, not just the document, also covers what printing and parsing do to the
    // numbers and the nesting.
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

    // The flags record which parts a push carried, so that a part left out can be told from one
    // sent with its default value.
    const std::optional<ChallengePush> push = readChallengePush(challengeSummaryDocument(open()));
    ASSERT_TRUE(push.has_value());
    EXPECT_TRUE(push->saysEnabled && push->saysStartsAt && push->saysEndsAt && push->saysResultsEndsAt &&
                push->saysNextStartsAt && push->saysFinalized && push->saysRules && push->saysAvailability &&
                push->saysPresentation);
}

// Each win earns the road's chest for it, and wins beyond the road its last.
TEST(ChallengeSummaryTest, AWinEarnsItsChestOnTheRoad) {
    // The road is counted from win 1: win 1 earns 2, win 3 earns 5, and win 9 is held at the last
    // entry, 5. A count of 0 wins, or an empty road, gives 0 for no chest.
    const ChallengeRules rules{.chestRoad = {2, 3, 5}};
    for (const auto& [win, chest] : {std::pair{1, 2}, {3, 5}, {9, 5}, {0, 0}})
        EXPECT_EQ(rules.chestForWin(win), chest) << win;
    EXPECT_EQ(ChallengeRules{}.chestForWin(1), 0);
}

TEST(ChallengeSummaryTest, AStateNeedsItsScheduleRoadAndRuns) {
    EXPECT_TRUE(readChallengeState(parseJson(STATE)));
    // A disabled state needs neither schedule nor runs, which matches the little that the writer
    // puts out for one.
    EXPECT_TRUE(readChallengeState(parseJson(R"({"enabled": false, "serverTime": 1})")));
    // Each entry spoils one required part of an enabled state: a time that is text, an end that is
    // an object, an empty road, a null availability, and runs that are not a list. One of them is
    // enough to refuse the state as a whole.
    for (const char* fault : {R"({"serverTime": "soon"})", R"({"endsAt": {}})", R"({"rules": {"chestRoad": []}})",
                              R"({"availability": null})", R"({"runs": 1})"})
        EXPECT_FALSE(readChallengeState(changed(STATE, fault))) << fault;
}

TEST(ChallengeSummaryTest, OnlyASoundHotHourIsABoundary) {
    const ChallengeSummary summary = readChallengeSummary(parseJson(STATE)).value();
    // The boundary is the nearest moment strictly after now. At 10 it is the hot hour's start, 40;
    // at 40 it is already 50, then the event's end, 100, and the end of the results, 200. From 200
    // on nothing is left, which reads as 0.
    for (const auto& [now, next] : {std::pair{10, 40}, {40, 50}, {50, 100}, {100, 200}, {200, 0}})
        EXPECT_EQ(summary.nextBoundary(now), next) << now;
    // The summary still reads in these cases, but its hot hour is passed over, so 10 leads
    // straight to 100. The reasons are an "enabled" that is text, an end at 101 after the event's
    // 100, and matchmaking that is not on.
    for (const char* fault :
         {R"({"hotHour": {"enabled": "true", "startsAt": 40, "endsAt": 50}})",
          R"({"hotHour": {"enabled": true, "startsAt": 40, "endsAt": 101}})", R"({"availability": {}})"})
        EXPECT_EQ(readChallengeSummary(changed(STATE, fault))->nextBoundary(10), 100) << fault;
}

TEST(ChallengeSummaryTest, APushChangesOnlyWhatItSays) {
    // The state starts out finalized and with a next start, two things that the push below does
    // not mention, to show that they survive it.
    ChallengeState state = readChallengeState(changed(STATE, R"({"finalized": true, "nextStartsAt": 300})")).value();
    const Value push = parseJson(R"({"enabled": true, "serverTime": 20, "occurrenceId": 7, "startsAt": 0,
        "endsAt": 90, "resultsEndsAt": 200, "rules": {"retryGems": 5}, "availability": {"entry_enabled": true}})");
    state.amend(readChallengePush(push).value());
    EXPECT_EQ(state.endsAt, 90);
    // Rules are merged field by field: the push names the retry price alone, and the road {2}
    // stays.
    EXPECT_EQ(state.rules, (ChallengeRules{.retryGems = 5, .chestRoad = {2}}));
    EXPECT_TRUE(state.entryEnabled);
    // Availability is taken over as a whole, unlike the rules. The push names entry alone, so
    // matchmaking, on until now, goes off.
    EXPECT_FALSE(state.matchmakingEnabled);
    EXPECT_TRUE(state.finalized);
    EXPECT_EQ(state.nextStartsAt, 300);
    // The server time of the push, 20, is not taken over.
    EXPECT_EQ(state.serverTime, 10);
}

// The server writes the names as the client reads them.
TEST(ChallengeSummaryTest, APresentationReadsBackAsItIsWritten) {
    // The default language has no name of its own in this list, and it must come back all the
    // same.
    const Presentation written{.names = {{"de", "Pokal"}, {"pt-br", "Copa"}}, .defaultLanguage = "en"};
    const Presentation read = readPresentation(presentationDocument(written));
    EXPECT_EQ(read.names, written.names);
    EXPECT_EQ(read.defaultLanguage, "en");
}

TEST(ChallengeSummaryTest, AManifestMustBeSoundInEveryField) {
    // A sound banner at the edge of what is allowed: 2400 by 600 is four to one, the scheme is in
    // capitals, the checksum mixes the cases of its 32 hex digits, and the "@" stands in the path,
    // not before the host.
    constexpr char MANIFEST[] = R"({"enabled": true, "revision": 1, "url": "HTTPS://host/a@b.png", "contentLength": 9,
        "checksumMd5": "0123456789ABCDEF0123456789abcdef", "width": 2400, "height": 600})";
    // A manifest may be turned down while it is read or by its fit, and the cases do not tell
    // which of the two it was.
    const auto fits = [](const Value& manifest, bool background) {
        const std::optional<BannerManifest> read = readBannerManifest(manifest);
        return read && read->fits(background);
    };
    EXPECT_TRUE(fits(parseJson(MANIFEST), false));
    // Height 599 breaks the four-to-one shape, while 2404 by 601 keeps it but is too wide. The
    // content length is one byte more than 2 MiB.
    for (const char* fault : {R"({"height": 599})", R"({"width": 2404, "height": 601})", R"({"url": "http://host/a"})",
                              R"({"url": "https://me@host/a"})", R"({"url": "https://host/a b"})",
                              R"({"contentLength": 2097153})", R"({"revision": 1.5})", R"({"checksumMd5": "../x"})"})
        EXPECT_FALSE(fits(changed(MANIFEST, fault), false)) << fault;

    // A background has any shape that fits 2400 pixels each way.
    for (const auto& [size, isBackground] :
         {std::pair{R"({"width": 1000, "height": 2400})", true}, {R"({"width": 2400, "height": 2401})", false}}) {
        EXPECT_EQ(fits(changed(MANIFEST, size), true), isBackground) << size;
        // Neither size is four to one, so both fail as a banner, even the one that makes a good
        // background.
        EXPECT_FALSE(fits(changed(MANIFEST, size), false)) << size;
    }
}

}  // namespace brannoc
