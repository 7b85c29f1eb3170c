/*
 * Drives the analytics, attribution and reminder managers against simulated native extensions and
 * checks the calls that reach them. A test may force an extension's answer or failure, post a
 * status as the device would, and then read the recorded calls. Much of the work is deferred, so
 * the clock has to be advanced before the calls are compared, and a check made before that shows
 * what is being held back.
 */
#include "client/ext/AppMetrica.h"
#include "client/ext/FirebaseAnalytics.h"
#include "client/ext/Notifs.h"
#include "client/ext/WiseTrack.h"
#include "client/lang/LanguageLoader.h"
#include "client/log/GameLog.h"
#include "client/manager/AnalyticsManager.h"
#include "client/manager/NotificationManager.h"
#include "client/manager/analytics/WiseTrackAnalyticsProvider.h"
#include "client/util/LocalStore.h"
#include "client/util/Save.h"
#include "client/util/SaveTutorial.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/host/ExtensionHost.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// The facts go to TestRuntime in the fixture's constructor, so the device passes for Android
// before any manager is used.
DeviceFacts phone() {
    DeviceFacts facts;
    facts.pretendToBeAndroid();
    return facts;
}

class Integrations : public testing::Test, public TestRuntime {
protected:
    Integrations() : TestRuntime(phone()) {}

    // The extension must exist under this id, since the context is dereferenced unchecked.
    static ExtensionContext& extension(std::string_view id) { return *ExtensionHost::instance().context(id); }

    /// The first argument of each call of a function.
    static std::vector<std::string> calls(std::string_view id, std::string_view function) {
        std::vector<std::string> found;
        for (const ExtensionCall& call : extension(id).calls()) {
            if (call.function == function) {
                // at() throws if a recorded call has no arguments, so this suits only functions
                // that take at least one.
                found.push_back(call.arguments.at(0).asText());
            }
        }
        return found;
    }

    // Tracking does not start within this call: events logged right after it are held until the
    // clock moves on.
    void configureAttribution() {
        analytics.configureWiseTrack(
            "Myket",
            WiseTrackSettings::read(parseJson(
                R"({"enabled":true,"storeName":"myket","appToken":"T","clientSecret":"S","environment":"production"})")));
    }

    AnalyticsManager& analytics = AnalyticsManager::instance();
};

TEST_F(Integrations, AFirebaseThatRefusesToStartStaysOff) {
    extension(FirebaseAnalytics::EXTENSION_ID).forceAnswer("init", false);
    analytics.setup();
    analytics.logEvent("anything");
    // Leaves time for anything queued to be sent late, so that an empty list means dropped and not
    // merely delayed.
    advance(6000);
    EXPECT_TRUE(calls(FirebaseAnalytics::EXTENSION_ID, "logEvent").empty());
}

TEST_F(Integrations, TheLastEightAppOpensWaitForActivation) {
    // Nine links for eight places: the oldest, 1, is dropped, and the rest go out in their order
    // once a key is configured.
    for (int link = 1; link <= 9; ++link) {
        analytics.reportAppOpen(concat(link));
    }
    analytics.configureAppMetrica("key", "");
    EXPECT_EQ(join(calls("com.hadrel.ext.appmetrica", "reportAppOpen"), ""), "23456789");
}

TEST_F(Integrations, OnlyASuccessfulDeferredDeepLinkReachesItsHandler) {
    std::vector<std::string> links;
    analytics.configureAppMetrica("key", "myket", [&](std::string_view link) { links.emplace_back(link); });
    // The first has success as a text instead of a boolean, and the second has an empty link. Only
    // the third fulfils both conditions.
    for (const char* level :
         {R"({"success":"true","data":{"deeplink":"refused"}})", R"({"success":true,"data":{"deeplink":""}})",
          R"({"success":true,"data":{"deeplink":"brannoc://attribution/x"}})"}) {
        extension(AppMetrica::EXTENSION_ID).postStatus("deferredDeeplink", level);
    }
    tick();
    EXPECT_EQ(links, std::vector<std::string>{"brannoc://attribution/x"});
}

TEST_F(Integrations, TutorialBoundariesAreHeldUntilTrackingStartsAndSentOnce) {
    // One section is unfinished and one is passed, which decides which of the ends below may
    // count.
    Save::saveTutorialSteps(parseJson(R"({"tutorialMenu1":{"isPassed":false},"tutorialMenu2":{"isPassed":true}})"));
    configureAttribution();
    // Of these four calls only one event comes out. The second start is a repeat, tutorialMenu1 is
    // not passed and so has no end yet, and tutorialMenu2 is passed but its start was never
    // reported.
    analytics.logTutorialSectionStart("tutorialMenu1");
    analytics.logTutorialSectionStart("tutorialMenu1");
    analytics.logTutorialSectionEnd("tutorialMenu1");
    analytics.logTutorialSectionEnd("tutorialMenu2");
    // Of the screens shown before tracking starts only the last is kept, unlike events.
    analytics.logWiseTrackScreen("first");
    analytics.logWiseTrackScreen("last");
    EXPECT_TRUE(calls(WiseTrack::EXTENSION_ID, "trackEvent").empty());

    advance(100);
    EXPECT_EQ(calls(WiseTrack::EXTENSION_ID, "trackEvent"),
              std::vector<std::string>{R"({"name":"tutorial_menu1_start","params":null})"});
    EXPECT_EQ(calls(WiseTrack::EXTENSION_ID, "trackScreen"),
              std::vector<std::string>{R"({"name":"last","displayName":"","params":null})"});
}

// The tutorial's file notes each boundary reported, section by section in the order that they began, as earlier games
// wrote it, and a boundary that an earlier game noted is not reported again.
TEST_F(Integrations, TheReportedBoundariesAreKeptInTheTutorialsFileAsEarlierGamesWroteThem) {
    // Read back through Save each time, so that the file's content is compared and not the
    // manager's memory.
    const auto noted = [] { return toJson(Save::readValue("tutorialSectionAnalytics", Save::TUTORIAL_FILE)); };
    Save::saveTutorialSteps(parseJson(R"({"tutorialMenu1":{"isPassed":false},"tutorialMenu2":{"isPassed":false}})"));
    analytics.logTutorialSectionStart("tutorialMenu2");
    EXPECT_EQ(noted(), R"({"tutorialMenu2":{"start":true}})");
    analytics.logTutorialSectionStart("tutorialMenu1");
    analytics.logTutorialSectionEnd("tutorialMenu1");
    // tutorialMenu1 is not passed, so its end is not noted, and it stands second because it began
    // second.
    EXPECT_EQ(noted(), R"({"tutorialMenu2":{"start":true},"tutorialMenu1":{"start":true}})");
    Save::saveTutorialSteps(parseJson(R"({"tutorialMenu1":{"isPassed":false},"tutorialMenu2":{"isPassed":true}})"));
    // Now that the section is passed, its end joins the start already noted, and the section keeps
    // its place in front. Saving the steps has left these notes untouched.
    analytics.logTutorialSectionEnd("tutorialMenu2");
    EXPECT_EQ(noted(), R"({"tutorialMenu2":{"start":true,"end":true},"tutorialMenu1":{"start":true}})");

    // Replaces the whole file with one in which both starts are already noted.
    Save::saveString(R"({"tutorialSteps":{"tutorialMenu4":{"isPassed":true},"tutorialMenu6":{"isPassed":false}},)"
                     R"("tutorialSectionAnalytics":{"tutorialMenu4":{"start":true},"tutorialMenu6":{"start":true}}})",
                     Save::TUTORIAL_FILE);
    // Attribution is configured only here. The boundaries logged further up were noted without it
    // and are not sent afterwards.
    configureAttribution();
    // This start is already noted and is skipped, whereas the end of tutorialMenu4 is new and its
    // section is passed, so it is the only event.
    analytics.logTutorialSectionStart("tutorialMenu6");
    analytics.logTutorialSectionEnd("tutorialMenu4");
    advance(100);
    EXPECT_EQ(calls(WiseTrack::EXTENSION_ID, "trackEvent"),
              std::vector<std::string>{R"({"name":"tutorial_menu4_end","params":null})"});
    EXPECT_EQ(noted(), R"({"tutorialMenu4":{"start":true,"end":true},"tutorialMenu6":{"start":true}})");
}

// Only the boolean true passes a section, as the lessons read it: a damaged file's 1 or "yes" leaves the section to be
// played, so that its start is reported and its end is not.
TEST_F(Integrations, ATutorialSectionIsPassedForTheFunnelAsForTheLessons) {
    Save::saveTutorialSteps(parseJson(R"({"tutorialMenu1":{"isPassed":1},"tutorialMenu2":{"isPassed":"yes"}})"));
    configureAttribution();
    for (const char* section : {"tutorialMenu1", "tutorialMenu2"}) {
        analytics.logTutorialSectionStart(section);
        analytics.logTutorialSectionEnd(section);
    }
    advance(100);
    EXPECT_EQ(calls(WiseTrack::EXTENSION_ID, "trackEvent"),
              (std::vector<std::string>{R"({"name":"tutorial_menu1_start","params":null})",
                                        R"({"name":"tutorial_menu2_start","params":null})"}));
}

TEST_F(Integrations, AttributionRetriesWithGrowingPausesAndThenGivesUp) {
    extension(WiseTrack::EXTENSION_ID).forceFailure("initialize");
    configureAttribution();
    std::vector<std::size_t> attempts;
    // The steps add up to 29, 31, 91, 211, 451, 751 and 1351 seconds. Each step up to 751 ends
    // just after a further attempt is due, which fits pauses of 30, 60, 120, 240 and 300 seconds.
    // The last 600 seconds bring no seventh attempt.
    for (const int seconds : {29, 2, 60, 120, 240, 300, 600}) {
        advance(seconds * 1000);
        attempts.push_back(calls(WiseTrack::EXTENSION_ID, "initialize").size());
    }
    EXPECT_EQ(attempts, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 6}));
}

TEST_F(Integrations, BadAttributionArgumentsNeverReachTheExtension) {
    WiseTrack& tracker = WiseTrack::instance();
    EXPECT_THROW(tracker.trackEvent("     "), std::invalid_argument);
    // Agent diagnostics are refused in the production environment, even with both keys given.
    EXPECT_THROW(tracker.initialize("T", "S", {.environment = "production", .agentDiagnostics = true}),
                 std::invalid_argument);
    // Parameters must be an object with named, usable values. Refused here are an array, an empty
    // name, a number that is not one, a null and a text of 101 characters.
    for (const Value& params : {Value::array(), Value::object({{"", 1}}), Value::object({{"n", NOT_A_NUMBER}}),
                                Value::object({{"n", nullptr}}), Value::object({{"n", std::string(101, 'x')}})}) {
        EXPECT_THROW(tracker.trackEvent("name", params), std::invalid_argument);
    }
    // All these arguments are turned down before any native call is made.
    EXPECT_TRUE(extension(WiseTrack::EXTENSION_ID).calls().empty());
}

TEST_F(Integrations, RemindersWaitForPermissionAndATapCancelsThem) {
    LanguageLoader::instance().init();
    tick(2);
    ExtensionContext& notifs = extension(Notifs::EXTENSION_ID);
    // Both answers are no, so init() finds no permission, asks for it in vain and schedules
    // nothing.
    notifs.forceAnswer("areNotificationsEnabled", false);
    notifs.forceAnswer("requestPermission", false);
    NotificationManager::instance().init();
    EXPECT_TRUE(calls(Notifs::EXTENSION_ID, "schedule").empty());

    // Only the check is restored; a request for permission would still be refused. The reminders
    // must therefore come from looking again when the app becomes active.
    notifs.restore("areNotificationsEnabled");
    std::vector<std::string> lines;
    Owner logReader;
    // Listening begins after init(), so that the first line caught belongs to the return to the
    // app.
    logReader.listen(GameLog::lines(), GameLog::LINE_PRINTED, [&](const std::string& line) { lines.push_back(line); });
    runtime().setActive(false);
    runtime().setActive(true);
    EXPECT_EQ(join(calls(Notifs::EXTENSION_ID, "schedule"), " "), "201 202 203 204 207");
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[0], R"(NotificationManager ::: ["Activate app after permission request."] )");
    // The time after the id varies from run to run, so only the beginning is compared.
    EXPECT_TRUE(lines[1].starts_with(R"(NotificationManager ::: ["Scheduled reminder:",201,")")) << lines[1];

    notifs.postStatus("NOTIF_TAPPED", R"({"id":203})");
    tick();
    const std::vector<std::string> cancelled = calls(Notifs::EXTENSION_ID, "cancel");
    ASSERT_GE(cancelled.size(), 6U);
    // Only the tail is compared, as there may be earlier cancellations. A tap on 203 cancels the
    // whole set and 299 as well, not just the one tapped.
    EXPECT_EQ(join({cancelled.end() - 6, cancelled.end()}, " "), "201 202 203 204 207 299");

    LocalStore::saveValue(StoreKey::NotificationsEnabled, "OFF");
    NotificationManager::instance().onUserPreferenceChanged();
    // Still the five from before: neither the tap nor the switched-off setting schedules anything
    // more.
    EXPECT_EQ(calls(Notifs::EXTENSION_ID, "schedule").size(), 5U);
}

TEST_F(Integrations, RemindersBeforeAnyLanguageCarryTheEnglishTexts) {
    // LanguageLoader is not initialized in this test, so the titles have to come from a source
    // that needs no loaded language.
    NotificationManager::instance().init();
    std::vector<std::string> titles;
    // The title is the second argument, behind the id, so calls() cannot be used here.
    for (const ExtensionCall& call : extension(Notifs::EXTENSION_ID).calls()) {
        if (call.function == "schedule") {
            titles.push_back(call.arguments.at(1).asText());
        }
    }
    // Stops the test here if any are missing, since front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(titles.size(), 5U);
    EXPECT_EQ(titles.front(), "🫡 Your squad is standing by");
    EXPECT_EQ(titles.back(), "🏁 Weekly League Reset");
}

}  // namespace
}  // namespace brannoc
