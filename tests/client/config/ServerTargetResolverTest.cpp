/*
 * Checks how a build's settings, the device's time zone and the player's saved choices decide
 * which server the game connects to, and with what settings. resolve() gives the target together
 * with the name of the rule that chose it, so a right target reached by the wrong rule still
 * fails. The settings live in BuildConfig::data(), shared state that the tests overwrite once a
 * TestRuntime stands and before they ask for a result.
 */
#include "client/config/ServerTargetResolver.h"

#include "client/config/BuildConfig.h"
#include "client/util/SaveAuth.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/net/GameServerClient.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {

using enum ServerTarget;

// The rows show when a rule gives way. The override needs allowTestServerTarget, and a saved Local
// needs the debugger: without it, offset 0 gives Global. A Regional account loses to offset 0
// without the debugger, while a Global one holds against offset -210.
TEST(ServerTargetResolver, TheFirstRuleThatAppliesDecides) {
    const struct {
        const char* build;
        int timeZone;
        bool debugger;
        std::optional<ServerTarget> account;
        std::optional<ServerTarget> saved;
        ServerTarget target;
        std::string_view source;
    } cases[] = {
        {R"({"market":"Myket"})", 0, false, {}, {}, Regional, "market"},
        {"{}", -210, false, {}, {}, Regional, "timezone"},
        {"{}", -210, false, Global, {}, Global, "account"},
        {"{}", 0, false, Regional, {}, Global, "timezone"},
        {R"({"serverTargetOverride":"test"})", 0, true, {}, {}, Global, "timezone"},
        {R"({"serverTargetOverride":"test","allowTestServerTarget":true})",
         0,
         false,
         {},
         {},
         ServerTarget::Test,
         "override"},
        {"{}", 0, true, {}, Local, Local, "saved"},
        {"{}", 0, false, {}, Local, Global, "timezone"},
        {"{}", -210, true, Regional, Global, Regional, "account"},
    };
    for (const auto& row : cases) {
        // The subtraction gives the row's index only while row is a reference into cases.
        SCOPED_TRACE(&row - cases);
        const TestRuntime game({.timeZoneOffsetMinutes = row.timeZone, .debugger = row.debugger});
        BuildConfig::data() = parseJson(row.build);
        if (row.account) {
            // Selected before the auth is saved, so that the account belongs to this target: the
            // last row still expects Regional after Global is selected below.
            Save::saveSelectedServerTarget(*row.account);
            Save::saveAuthObject({"Ann", "digest", "#ANN", 12});
        }
        if (row.saved)
            Save::saveSelectedServerTarget(*row.saved);

        const ServerTargetChoice choice = ServerTargetResolver::resolve();
        EXPECT_EQ(choice.target, row.target);
        EXPECT_EQ(choice.source, row.source);
        EXPECT_EQ(ServerTargetResolver::getAlternateTarget(Local), row.debugger ? Regional : row.target);
    }
}

TEST(BuildConfig, UnusableSettingsTakeTheirDefaults) {
    const TestRuntime game;
    BuildConfig::data() = parseJson(R"({"clientDebug":true,"serverTargets":{
        "server1":{"host":"<host>","port":"7000","httpPort":-1,"zone":"null","useTunnel":false,"clientDebug":false}}})");
    // The bracketed host, the negative httpPort and the text "null" fall to defaults, while a port
    // written as text still gives 7000.
    const ConnectionSettings settings = BuildConfig::connectionSettings(Regional);
    EXPECT_EQ(std::tie(settings.host, settings.port, settings.httpPort, settings.zone),
              std::make_tuple("127.0.0.1", 7000, 8080, "Brannoc"));
    EXPECT_FALSE(settings.useTunnel || settings.debug);
    // Global has no entry here, so the build's own clientDebug applies, which server1 overrode
    // with false.
    EXPECT_TRUE(BuildConfig::connectionSettings(Global).debug);
}

TEST(BuildConfig, AnotherServerTakesTheHostOfEveryTargetAndAddressThatNamedTheFirst) {
    const struct {
        HostAndPort server;
        int port;
        const char* ping;
    } cases[] = {
        {{"game.example", 40558}, 40558, "http://game.example:8080/ping"},
        {{"game.example", {}}, 9933, "http://game.example:8080/ping"},
        {{"::1", 7000}, 7000, "http://[::1]:8080/ping"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.ping);
        const TestRuntime game;
        BuildConfig::data() = parseJson(R"({"supportChannelURL":"http://127.0.0.1:8080/support","serverTargets":{
            "server1":{"host":"127.0.0.1","port":9933,"connectivityCheckURL":"http://127.0.0.1:8080/ping"},
            "test":{"host":"127.0.0.2","port":9933}}})");
        // The host decides, not the port: "test" has 9933 too, but keeps its address. A new port
        // goes to the target alone, so the URLs keep 8080, and a server without a port leaves
        // 9933. An IPv6 host gets brackets in the URLs but not in the target's host.
        BuildConfig::redirectTargets("127.0.0.1", row.server);

        const ConnectionSettings settings = BuildConfig::connectionSettings(Regional);
        EXPECT_EQ(std::tie(settings.host, settings.port), std::tie(row.server.host, row.port));
        EXPECT_EQ(BuildConfig::target(Regional)["connectivityCheckURL"].asText(), row.ping);
        EXPECT_EQ(BuildConfig::data()["supportChannelURL"].asText(), replaceAll(row.ping, "ping", "support"));
        EXPECT_EQ(BuildConfig::connectionSettings(ServerTarget::Test).host, "127.0.0.2");
        EXPECT_EQ(BuildConfig::connectionSettings(ServerTarget::Test).port, 9933);
    }
}

}  // namespace brannoc
