/*
 * Checks how challenge states, pushes, event names and banner manifests are read, and how banners
 * are cached on disk. The tests of readers start from a sound JSON text and lay a small change
 * over it, so that a single fault decides the outcome. The cache tests create a TestRuntime first,
 * because the folders come from the current runtime and loading moves on with its ticks. A cached
 * file's name is derived from the manifest, so a test can place the file itself and have it found
 * without a download.
 */
#include "protocol/ChallengeSummary.h"

#include "client/manager/challenge/ChallengeBannerManager.h"
#include "client/util/PresentationName.h"
#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TexturePage.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace brannoc {
namespace {

using namespace std::string_literals;

// A change replaces a top-level value whole. {"availability": {}} therefore leaves none of the
// base's flags, and a new rules object drops the old road.
Value changed(const char* base, const char* changes) {
    return parseJson(base).merge(parseJson(changes));
}

// The times are nested: the hot hour from 40 to 50 lies within the event from 0 to 100, and the
// results stay until 200.
constexpr char STATE[] = R"({"enabled": true, "serverTime": 10, "occurrenceId": 7, "startsAt": 0, "endsAt": 100,
    "resultsEndsAt": 200, "rules": {"chestRoad": [2]}, "availability": {"matchmaking_enabled": true}, "runs": [],
    "hotHour": {"enabled": true, "startsAt": 40, "endsAt": 50}})";

TEST(ChallengeRecordsTest, AStateNeedsItsScheduleRoadAndRuns) {
    EXPECT_TRUE(readChallengeState(parseJson(STATE)));
    // A disabled state needs nothing but its server time.
    EXPECT_TRUE(readChallengeState(parseJson(R"({"enabled": false, "serverTime": 1})")));
    for (const char* fault : {R"({"serverTime": "soon"})", R"({"endsAt": {}})", R"({"rules": {"chestRoad": []}})",
                              R"({"availability": null})", R"({"runs": 1})"})
        EXPECT_FALSE(readChallengeState(changed(STATE, fault))) << fault;
}

TEST(ChallengeRecordsTest, OnlyASoundHotHourIsABoundary) {
    const ChallengeSummary summary = readChallengeSummary(parseJson(STATE)).value();
    // The next boundary lies strictly after the given time: at 40 it is already 50. After the last
    // one the answer is 0.
    for (const auto& [now, next] : {std::pair{10, 40}, {40, 50}, {50, 100}, {100, 200}, {200, 0}})
        EXPECT_EQ(summary.nextBoundary(now), next) << now;
    // A text instead of a boolean, an end one past the event's own end, or a missing matchmaking
    // flag removes both hot hour times. The summary is still read, and the next boundary after 10
    // becomes 100.
    for (const char* fault :
         {R"({"hotHour": {"enabled": "true", "startsAt": 40, "endsAt": 50}})",
          R"({"hotHour": {"enabled": true, "startsAt": 40, "endsAt": 101}})", R"({"availability": {}})"})
        EXPECT_EQ(readChallengeSummary(changed(STATE, fault))->nextBoundary(10), 100) << fault;
}

TEST(ChallengeRecordsTest, APushChangesOnlyWhatItSays) {
    ChallengeState state = readChallengeState(changed(STATE, R"({"finalized": true, "nextStartsAt": 300})")).value();
    const Value push = parseJson(R"({"enabled": true, "serverTime": 20, "occurrenceId": 7, "startsAt": 0,
        "endsAt": 90, "resultsEndsAt": 200, "rules": {"retryGems": 5}, "availability": {"entry_enabled": true}})");
    // Rules are merged one by one, so the road {2} survives a push that names only retryGems.
    // Availability is replaced as a whole, which turns matchmaking off when the push leaves it
    // out. The state keeps its own server time of 10 although the push says 20.
    state.amend(readChallengePush(push).value());
    EXPECT_EQ(state.endsAt, 90);
    EXPECT_EQ(state.rules, (ChallengeRules{.retryGems = 5, .chestRoad = {2}}));
    EXPECT_TRUE(state.entryEnabled);
    EXPECT_FALSE(state.matchmakingEnabled);
    EXPECT_TRUE(state.finalized);
    EXPECT_EQ(state.nextStartsAt, 300);
    EXPECT_EQ(state.serverTime, 10);
}

TEST(ChallengeRecordsTest, RanksMoveAgainstTheEarlierBoard) {
    ChallengeLeaderboard board{.entries = {{.userId = 1, .rank = 9}, {.userId = 2, .rank = 10}}};
    // The change is the earlier rank minus the present one, 12 - 9 = 3, so climbing is positive.
    // User 1 is found through ownEntry although the earlier board lists no entries, and user 2,
    // who is not on it, gets 0.
    board.measureAgainst({.ownEntry = ChallengeStanding{.userId = 1, .rank = 12}});
    EXPECT_EQ(board.entries[0].rankDelta, 3);
    EXPECT_EQ(board.entries[1].rankDelta, 0);
}

TEST(ChallengeRecordsTest, AnEventIsNamedInTheNearestLanguageThatHasAFitName) {
    // The es, fa and ru names are unfit: one is blank, one holds a line break and one is too long
    // at 121 characters.
    const Presentation names =
        readPresentation(parseJson(R"({"defaultLanguage": " DE ", "names": {"pt-br": "Copa", "pt": "Taça",
        "de": "Pokal", "en": "Cup", "es": " ", "fa": "جام\nنئون", "ru": ")" +
                                   std::string(121, 'x') + R"("}})"));
    // Case and underscore do not matter, so pt_BR finds pt-br, and pt-PT falls back to plain pt.
    // Where no fit name is found, the default language decides, itself trimmed and lowercased, so
    // the English name is not reached.
    for (const auto& [language, name] : {std::pair{"pt_BR", "Copa"},
                                         {"PT", "Taça"},
                                         {"pt-PT", "Taça"},
                                         {"es", "Pokal"},
                                         {"fa", "Pokal"},
                                         {"ru", "Pokal"},
                                         {"", "Pokal"}})
        EXPECT_EQ(presentationName(names, language, "Challenge"), name) << language;
    // Names of the wrong type do not make the reading fail; they leave nothing to choose from, and
    // the caller's fallback is shown.
    for (const char* unfit : {R"({"names": {"en": 5}})", R"({"names": ["Cup"]})"})
        EXPECT_EQ(presentationName(readPresentation(parseJson(unfit)), "en", "Challenge"), "Challenge") << unfit;
}

// The server writes the names as the client reads them.
TEST(ChallengeRecordsTest, APresentationReadsBackAsItIsWritten) {
    const Presentation written{.names = {{"de", "Pokal"}, {"pt-br", "Copa"}}, .defaultLanguage = "en"};
    const Presentation read = readPresentation(presentationDocument(written));
    EXPECT_EQ(read.names, written.names);
    EXPECT_EQ(read.defaultLanguage, "en");
}

TEST(ChallengeBannerTest, AManifestMustBeSoundInEveryField) {
    // Sound although unusual: the scheme is in capitals, the checksum mixes cases and the path
    // holds an @. The same sign in front of the host is refused below.
    constexpr char MANIFEST[] = R"({"enabled": true, "revision": 1, "url": "HTTPS://host/a@b.png", "contentLength": 9,
        "checksumMd5": "0123456789ABCDEF0123456789abcdef", "width": 2400, "height": 600})";
    const auto fits = [](const Value& manifest, bool background) {
        const std::optional<BannerManifest> read = readBannerManifest(manifest);
        return read && read->fits(background);
    };
    EXPECT_TRUE(fits(parseJson(MANIFEST), false));
    // A banner is four times as wide as it is high and at most 2400 wide. 2400 x 599 breaks the
    // shape, while 2404 x 601 keeps it but is too large. The content length fails at one byte over
    // 2 MiB.
    for (const char* fault : {R"({"height": 599})", R"({"width": 2404, "height": 601})", R"({"url": "http://host/a"})",
                              R"({"url": "https://me@host/a"})", R"({"url": "https://host/a b"})",
                              R"({"contentLength": 2097153})", R"({"revision": 1.5})", R"({"checksumMd5": "../x"})"})
        EXPECT_FALSE(fits(changed(MANIFEST, fault), false)) << fault;

    // A background has any shape that fits 2400 pixels each way.
    for (const auto& [size, isBackground] :
         {std::pair{R"({"width": 1000, "height": 2400})", true}, {R"({"width": 2400, "height": 2401})", false}}) {
        EXPECT_EQ(fits(changed(MANIFEST, size), true), isBackground) << size;
        // Neither size is four to one, so both fail as a banner whatever they are as a background.
        EXPECT_FALSE(fits(changed(MANIFEST, size), false)) << size;
    }
}

TEST(ChallengeBannerTest, ACacheFolderIsOneSimpleName) {
    TestRuntime runtime;
    EXPECT_NO_THROW(ChallengeBannerManager("liveops-backgrounds", true));
    // A folder name may not be empty, climb or contain a separator, and capitals and digits are
    // refused too. Lower-case words joined by a hyphen pass.
    for (const char* folder : {"", "../banners", "Banners", "banners/x", "banners2"})
        EXPECT_THROW(ChallengeBannerManager{folder}, std::invalid_argument) << folder;
}

// Only the banner just stored stays, and a banner that cannot take the place of the cached file says why.
TEST(ChallengeBannerTest, AStoredBannerIsTheOnlyOneLeft) {
    TestRuntime runtime;
    const std::string folder = Runtime::current().cachePath("liveops/challenge-banners");
    const std::string kept(32, 'a');
    const std::string older(32, 'b');
    const std::string blocked(32, 'c');
    // Both finished and half-loaded files of an older banner are cleared away. The notes are not a
    // banner file and must survive.
    for (const std::string& name : {older + ".img", older + ".download", std::string("notes.txt")})
        writeFile(joinPath(folder, name), "old");
    EXPECT_EQ(storeBanner(folder, kept, "new"), "");
    EXPECT_EQ(listFolder(folder), (std::vector<std::string>{kept + ".img", "notes.txt"}));
    EXPECT_EQ(readFile(joinPath(folder, kept + ".img")), "new");

    // A folder with something inside it takes the target's name, so the new file cannot be put
    // there. The earlier banner must outlast such a failure, so it may be removed only after the
    // new one is in place.
    makeFolders(joinPath(joinPath(folder, blocked + ".img"), "inside"));
    EXPECT_NE(storeBanner(folder, blocked, "new"), "");
    EXPECT_TRUE(fileExists(joinPath(folder, kept + ".img")));
}

// A cached banner holds its file's bytes until it is drawn, not its pixels, and gives the file's pixels when drawn.
TEST(ChallengeBannerTest, ACachedBannerIsDecodedAgainWhenDrawn) {
    TestRuntime runtime;
    Bitmap pixels(8, 2);
    // Every fourth byte is the alpha value, set to 255 so that the picture counts as opaque. The
    // other bytes wrap when they pass 255: 62 * 7 = 434 is stored as 178.
    for (std::size_t i = 0; i < pixels.pixels.size(); ++i)
        pixels.pixels[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : i * 7);
    const std::string file = joinPath(runtime.dataFolder(), "banner.png");
    ASSERT_TRUE(pixels.savePng(file));
    const std::string bytes = readFile(file);
    const std::string checksum = md5Hex(bytes);
    const Value manifest =
        parseJson(concat(R"({"enabled": true, "revision": 1, "url": "https://host/b.png", "contentLength": )",
                         bytes.size(), R"(, "checksumMd5": ")", checksum, R"(", "width": 8, "height": 2})"));
    // Must repeat the manager's own key exactly: server, occurrence, revision, checksum, length
    // and size. Any difference would leave the file unfound.
    const std::string key = md5Hex(concat("server|7|1|", checksum, "|", bytes.size(), "|8x2"));
    writeFile(joinPath(Runtime::current().cachePath("liveops/challenge-banners"), key + ".img"), bytes);

    ChallengeBannerManager banners;
    banners.select("server", 7, readBannerManifest(manifest));
    // The picture does not appear at once, so the loop ticks the runtime until it does. With at
    // least 2 ms a turn, it waits no less than two seconds before giving up.
    for (int turn = 0; turn < 1000 && !banners.picture(); ++turn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runtime.tick();
    }
    ASSERT_TRUE(banners.picture());
    EXPECT_EQ(banners.picture().width(), 8);
    EXPECT_TRUE(banners.picture().region().opaque);
    // The page's source must hold a loader and not pixels; get_if gives null for any other kind,
    // so the check has to come before the call.
    const auto* load = std::get_if<TexturePage::Loader>(&banners.picture().region().page->source());
    ASSERT_NE(load, nullptr);
    EXPECT_EQ((*load)(false).rest().pixels, Bitmap::decode(bytes)->pixels);
}

TEST(ChallengeBannerTest, SizesAreReadFromTheHeaders) {
    // The s suffix keeps the zero bytes, at which a plain C string would end. A PNG header gives
    // the width before the height.
    const std::string png = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x08\0\0\0\x02"s;
    // A JPEG frame gives the height before the width, the reverse of PNG, so a reader that mixed
    // up the two would fail one of the images.
    const std::string frame = "\xFF\xFF\xC2\0\x08\x08\0\x02\0\x08\0"s;
    for (const std::string& image : {png, "\xFF\xD8\xFF\xE0\0\x03z"s + frame}) {
        EXPECT_TRUE(imageDimensionsMatch(image, 8, 2));
        EXPECT_FALSE(imageDimensionsMatch(image, 2, 8));
        // Even one byte less is refused, although in the JPEG both sizes have already been read by
        // then.
        EXPECT_FALSE(imageDimensionsMatch(image.substr(0, image.size() - 1), 8, 2));
    }
    // Here the image data starts before any frame header, and a frame that only follows it is not
    // searched for.
    EXPECT_FALSE(imageDimensionsMatch("\xFF\xD8\xFF\xDA\0\x02"s + frame, 8, 2));
}

}  // namespace
}  // namespace brannoc
