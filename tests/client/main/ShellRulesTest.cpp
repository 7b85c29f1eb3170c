/*
 * Tests what the client decides at its start from plain inputs: the parts of a link, the language
 * to show and what to blame for a failed connection. The link and connection tests hand their
 * values straight to free functions. The language test needs a TestRuntime, because
 * chooseLanguage() takes no arguments and draws on the stored value and the device's facts. In the
 * connection table a failure is classified by its own text first, then by the network interfaces,
 * and by a probe only when these settle nothing.
 */
#include "client/main/DeepLink.h"
#include "client/main/Main.h"
#include "client/main/startup/ConnectionStatus.h"
#include "client/util/LocalStore.h"
#include "platform/core/Json.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

TEST(DeepLink, IsTakenApartAndDecoded) {
    // The second x takes the value of the first but keeps its place at the front. The pair without
    // a name is dropped, flag without an equals sign becomes an empty text, and %zz, being no
    // valid escape, leaves its value as written, plus sign included. The fragment starts at the
    // first #, so the ? behind it is no query.
    const auto link = parseDeepLink("BRANNOC://Attribution/a/b?x=1+2&bad=%zz+&=skipped&x=%D8%AA&flag#end?");
    ASSERT_TRUE(link && link->isAttribution());
    EXPECT_EQ(link->path, "/a/b");
    EXPECT_EQ(toJson(link->query), R"({"x":"ت","bad":"%zz+","flag":""})");
    EXPECT_EQ(link->fragment, "end?");

    // Refused in turn: no link at all, no // after the scheme, a scheme that begins with a digit,
    // an empty host, a user name before the host and a port after it.
    for (const char* text :
         {"", "brannoc:attribution", "1x://host", "brannoc:///path", "a://user@host", "a://host:80"}) {
        EXPECT_FALSE(parseDeepLink(text)) << text;
    }
}

TEST(LanguageChoice, TheStoredOneWinsOverTheTimeZoneAndTheDevice) {
    TestRuntime game({.language = "pt_BR"});
    EXPECT_EQ(chooseLanguage(), "pt");
    // The offset counts from local time to UTC, so zones east of Greenwich are negative: -210 is
    // three and a half hours ahead, as in Iran.
    game.runtime().device().timeZoneOffsetMinutes = -210;
    EXPECT_EQ(chooseLanguage(), "fa");
    LocalStore::saveValue(StoreKey::Language, "DE-at");
    EXPECT_EQ(chooseLanguage(), "de");
    // An unknown stored language gives English; it does not fall back to the time zone, which
    // would still say "fa" here.
    LocalStore::saveValue(StoreKey::Language, "xx");
    EXPECT_EQ(chooseLanguage(), "en");
}

TEST(ConnectionStatus, BlamesTheLikeliestParty) {
    const LocalNetworkState loopbackOnly({{"lo", true, {"127.0.0.1"}}, {"eth0", false, {"10.0.0.2"}}});
    const LocalNetworkState vpn({{"tun0", true, {"10.8.0.2"}}});
    const LocalNetworkState plain({{"wlan0", true, {"192.168.1.2"}}});
    // Interfaces that failed to be read prove no lack of a network.
    const LocalNetworkState unreadable({{"lo", true, {"127.0.0.1"}}}, "Too many open files");
    const LocalNetworkState unreadableVpn({{"tun0", true, {"10.8.0.2"}}}, "Too many open files");
    // The order of precedence shows in the pairs: "503" outranks a VPN but not a device with only
    // loopback, and a VPN outranks an established connection's loss, unless the interfaces could
    // not be read in full.
    const struct {
        ConnectionFailure failure;
        const LocalNetworkState& network;
        bool probeReaches;
        std::string_view reason;
    } cases[] = {
        {{"no route to host"}, plain, true, "client_diagnostic"},
        {{"503"}, vpn, true, "explicit_server_diagnostic"},
        {{"503"}, loopbackOnly, true, "no_active_network_interface"},
        {{"503"}, unreadable, true, "explicit_server_diagnostic"},
        {{"refused"}, vpn, true, "vpn_interface_detected"},
        {{"refused"}, plain, false, "probe_unreachable"},
        {{"refused"}, plain, true, "probe_reachable_transport_failure"},
        {{"503 timeout"}, plain, true, "explicit_server_diagnostic"},
        {{"closed", true}, plain, true, "established_disconnect"},
        {{"closed", true}, unreadableVpn, true, "established_disconnect"},
        {{"closed", true}, vpn, true, "vpn_interface_detected"},
    };
    for (const auto& [failure, network, probeReaches, reason] : cases) {
        ConnectionStatus status = resolveConnectionStatus(failure, false);
        // A verdict from the interfaces replaces the first one and rules out the probe, which is
        // why the "refused" case on the VPN gives the same reason whatever the probe would reach.
        if (const auto local = resolveStatusFromLocalNetworkState(failure, status, network)) {
            status = *local;
        } else if (shouldProbeConnectionStatus(failure, status)) {
            status = resolveStatusFromProbe(failure, network, probeReaches);
        }
        EXPECT_EQ(status.classificationReason, reason) << failure.diagnostic;
        // No later step may lose the text that the failure came with.
        EXPECT_EQ(status.diagnostic, failure.diagnostic);
    }
}

TEST(ConnectionStatus, AProbeOfTheServersOwnHostTellsNothingOfTheNetwork) {
    const struct {
        std::string_view probe;
        std::string_view server;
        bool telling;
    } cases[] = {
        {"http://127.0.0.1:8080/ping", "127.0.0.1", false},
        {"http://127.0.0.47:8080/ping?t=1", "127.0.0.47", false},
        {"HTTPS://probe@Game.Example/ping", "game.example", false},
        {"http://[::1]:8080/ping", "::1", false},
        {"http://[::1]:8080/ping", "[::1]", false},
        {"http://127.0.0.1:8080/ping", "127.0.0.47", true},
        {"http://probe.example/ping", "game.example", true},
        {"http://game.example.net/ping", "game.example", true},
    };
    for (const auto& [probe, server, telling] : cases)
        EXPECT_EQ(probeTellsTheNetwork(probe, server), telling) << probe << " " << server;
}

TEST(ConnectionStatus, IsMadeFromTheEventsTextsInLowerCaseAndSaysSoInItsLog) {
    const ConnectionFailure failure =
        ConnectionFailure::of({.success = false, .error = "", .errorMessage = "Socket Error", .reason = "Idle"}, true);
    // The empty error adds nothing, not even a space, while the event's own log below keeps the
    // capitals and leaves that field out.
    EXPECT_EQ(failure.diagnostic, "socket error idle");
    EXPECT_EQ(toJson(failure.event.logData()), R"({"success":false,"errorMessage":"Socket Error","reason":"Idle"})");
    EXPECT_EQ(ConnectionFailure::of({}).diagnostic, "");
    EXPECT_EQ(toJson(resolveConnectionStatus(failure, false).logData()),
              R"({"messageKey":"connection_failed_interrupted","titleKey":"connection_error","kind":"interrupted",)"
              R"("diagnostic":"socket error idle","classificationReason":"established_disconnect"})");
    // Both addresses are counted, ::1 included, but the one outside loopback is enough for
    // hasNonLoopbackAddress.
    EXPECT_EQ(toJson(LocalNetworkState({{"tun0", true, {"10.8.0.2", "::1"}}}).logData()["activeInterfaces"]),
              R"([{"name":"tun0","displayName":"tun0","active":true,"addressCount":2,"hasNonLoopbackAddress":true,)"
              R"("vpnMatch":true}])");
    EXPECT_TRUE(LocalNetworkState({{"tun0", true, {"10.8.0.2"}}}).logData()["error"].isNull());
    // An error makes supported false, yet what was read before it is still listed and judged.
    EXPECT_EQ(toJson(LocalNetworkState({{"eth0", true, {"10.0.0.2"}}}, "Too many open files").logData()),
              R"({"supported":false,"hasActiveNonLoopback":true,"hasVpnInterface":false,"activeInterfaces":)"
              R"([{"name":"eth0","displayName":"eth0","active":true,"addressCount":1,"hasNonLoopbackAddress":true,)"
              R"("vpnMatch":false}],"error":"Too many open files"})");
}

}  // namespace
}  // namespace brannoc
