#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/Common.h"
#include "protocol/Login.h"
#include "support/WireLayout.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// The login's versions, alert and splash as the server has always worded them, key by key and under each wire type;
// each reads back as the record that wrote it.
TEST(LoginAnswerTest, TheLoginsRecordsAreWrittenAsTheWireHasThemAndReadBack) {
    const AppVersions versions{.underMaintenance = true, .minRequiredVersion = "1.2", .latestVersion = "1.4"};
    const TypedObject versionsWire{
        {APP_VERSIONS_MAINTENANCE, true}, {APP_VERSIONS_MINIMUM, "1.2"}, {APP_VERSIONS_LATEST, "1.4"}};
    EXPECT_EQ(appVersionsParams(versions), versionsWire);
    EXPECT_EQ(readAppVersions(versionsWire), versions);
    // Maintenance as a text of any case, and a version as a number, read as a document's fields read.
    EXPECT_EQ(readAppVersions({{APP_VERSIONS_MAINTENANCE, "TRUE"}, {APP_VERSIONS_MINIMUM, 2}}),
              (AppVersions{.underMaintenance = true, .minRequiredVersion = "2"}));

    const LoginAlert alert{.id = "a1",
                           .title = "Notice",
                           .body = "Hi",
                           .buttons = {{.label = "Continue", .action = LoginAlertAction::Pass},
                                       {.label = "Support", .action = LoginAlertAction::OpenUrl, .url = "http://s"}}};
    const TypedObject alertWire{
        {KEY_ALERT_ID, "a1"},
        {KEY_TITLE, "Notice"},
        {KEY_BODY, "Hi"},
        {KEY_BUTTONS,
         TypedArray{TypedObject{{KEY_LABEL, "Continue"}, {KEY_ACTION, "login_alert_pass"}},
                    TypedObject{{KEY_LABEL, "Support"}, {KEY_ACTION, "login_alert_open_url"}, {KEY_URL, "http://s"}}}}};
    EXPECT_EQ(loginAlertParams(alert), alertWire);
    EXPECT_EQ(readLoginAlert(alertWire), alert);

    const LiveOpsSplashManifest splash{
        .enabled = true, .revision = 5'000'000'000, .url = "https://p", .contentLength = 12, .checksumMd5 = "c0de"};
    TypedObject splashWire{{KEY_SPLASH_ENABLED, true}};
    splashWire.putLong(KEY_SPLASH_REVISION, 5'000'000'000)
        .put(KEY_URL, "https://p")
        .put(KEY_SPLASH_CONTENT_LENGTH, 12)
        .put(KEY_SPLASH_CHECKSUM_MD5, "c0de");
    EXPECT_EQ(liveOpsSplashParams(splash), splashWire);
    EXPECT_EQ(readLiveOpsSplash(splashWire), splash);

    expectWireNames<LoginAlertAction>({{LoginAlertAction::Pass, "login_alert_pass"},
                                       {LoginAlertAction::OpenUrl, "login_alert_open_url"},
                                       {LoginAlertAction::CloseApp, "login_alert_close_app"}});
}

// The whole answer goes key by key as the server has always sent it, the game's data first and the gems' rate in single
// precision, and reads back as the record; what cannot be read is named before anything is.
TEST(LoginAnswerTest, TheLoginAnswerIsWrittenAsTheWireHasItAndReadBack) {
    LoginAnswer answer{
        .gameData = {.tanks = Value::object({{"base_ranger", Value::object({{"health", 300}})}}),
                     .weapons = Value::object({{"shot", "single"}}),
                     .upgrades = Value::object(),
                     .progress = Value::object({{"levels", Value::array({10, 20})}}),
                     .bots = Value::object(),
                     .gemPerSecond = 36},
        .appVersions = {.minRequiredVersion = "1.2", .latestVersion = "1.4"},
        .alert = LoginAlert{.id = "a1", .buttons = {{.label = "Continue", .action = LoginAlertAction::Pass}}},
        .liveOpsSplash = LiveOpsSplashManifest{.revision = 3}};
    const TypedObject wire = loginAnswerFields(answer);
    EXPECT_EQ(layoutOf(wire),
              concat(KEY_TANK_SCHEMES_DATA, ":16 ", KEY_WEAPON_CONFIG_DATA, ":16 ", KEY_UPGRADES_CONFIG_DATA, ":16 ",
                     KEY_PROGRESS_CONFIG_DATA, ":16 ", KEY_BOT_CONFIG_DATA, ":16 ", KEY_GEM_PER_SECOND, ":6 ",
                     KEY_APP_VERSIONS, ":16 ", KEY_LOGIN_ALERT, ":16 ", KEY_LIVE_OPS_SPLASH, ":16"));
    EXPECT_EQ(wire.getObject(KEY_APP_VERSIONS), appVersionsParams(answer.appVersions));
    EXPECT_TRUE(missingLoginFields(wire).empty());
    EXPECT_TRUE(loginDocumentsAreObjects(wire));
    EXPECT_EQ(readLoginAnswer(wire), answer);

    // A server that names the account here has it read; this one leaves it out.
    answer.userId = 7;
    answer.username = "Ann";
    EXPECT_EQ(readLoginAnswer(loginAnswerFields(answer)), answer);
    const LoginAnswer bare = readLoginAnswer({});
    EXPECT_EQ(bare.userId, -1);
    EXPECT_FALSE(bare.alert || bare.liveOpsSplash);

    TypedObject damaged = wire;
    damaged.remove(KEY_GEM_PER_SECOND);
    damaged.remove(KEY_TANK_SCHEMES_DATA);
    EXPECT_EQ(missingLoginFields(damaged), (StringArray{KEY_TANK_SCHEMES_DATA, KEY_GEM_PER_SECOND}));
    EXPECT_FALSE(loginDocumentsAreObjects(TypedObject(wire).put(KEY_BOT_CONFIG_DATA, "text")));
    EXPECT_FALSE(loginDocumentsAreObjects(TypedObject(wire).put(KEY_APP_VERSIONS, 1)));
}

}  // namespace
}  // namespace brannoc
