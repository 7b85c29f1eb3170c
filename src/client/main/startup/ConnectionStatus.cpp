/*
 * Decides whether a connection failure is put down to the player's side, the server or an
 * interruption. ConnectionFailure::of joins the event's texts into one lower-case diagnostic,
 * which is searched for known phrases to give a base status. The state of the network interfaces
 * and the result of a probe can then replace that status. The rules run in a fixed order and the
 * first match wins, so moving one changes the verdict. Each verdict carries the name of its rule
 * for the log.
 */
#include "client/main/startup/ConnectionStatus.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <span>

namespace brannoc {
namespace {

using Kind = ConnectionStatus::Kind;

// The patterns in these tables must be in lower case, since matches() lowers only the text. They
// are found anywhere in it: "utun3" matches "tun".
constexpr std::string_view CLIENT_DIAGNOSTICS[] = {
    "offline",       "network unreachable", "internet", "dns",      "resolve",
    "unknown host",  "unreachable",         "no route", "airplane", "vpn",
    "securityerror", "security error"};
constexpr std::string_view SERVER_DIAGNOSTICS[] = {"service unavailable", "server unavailable", "503", "maintenance"};
constexpr std::string_view TRANSPORT_DIAGNOSTICS[] = {
    "socket error", "error #2031", "errorid=2031",    "ioerrorevent",   "refused",
    "remote host",  "timed out",   "timeout",         "reset",          "remote socket",
    "closed",       "eof",         "connection lost", "connectionlost", "disconnected"};
constexpr std::string_view VPN_INTERFACES[] = {
    "vpn",      "tun",       "tap",         "ppp",     "ipsec",   "wireguard", "wg",       "openvpn",
    "nordlynx", "tailscale", "zerotier",    "utun",    "clash",   "v2ray",     "sing-box", "hiddify",
    "nekobox",  "outline",   "shadowsocks", "psiphon", "lantern", "warp"};

bool matches(std::string_view text, std::span<const std::string_view> patterns) {
    const std::string lowerCase = toLower(text);
    return std::any_of(patterns.begin(), patterns.end(), [&](auto pattern) { return contains(lowerCase, pattern); });
}

bool isLoopbackAddress(const std::string& address) {
    // An empty address counts as loopback, so it cannot make an interface look connected.
    return address.empty() || address == "::1" || address == "0:0:0:0:0:0:0:1" || address.starts_with("127.");
}

// A VPN is not blamed when the base status is the server's, the session had not been running, and
// the text names no transport fault. A plain "503" thus stays with the server, while "503 timeout"
// lets the VPN decide.
bool shouldPreferClientStatusForVpn(const ConnectionFailure& failure, const ConnectionStatus& base) {
    return base.kind == Kind::Client || failure.isDisconnect || shouldProbeConnectionStatus(failure, base);
}

// The status keeps only a view of the reason, so pass a string literal or other text that outlives
// it.
ConnectionStatus statusOf(const ConnectionFailure& failure, Kind kind, std::string_view reason) {
    return {kind, reason, failure.diagnostic};
}

/// "http://user@Host:80/path" gives "host", and "http://[::1]:80/" "::1".
std::string hostOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    std::string_view rest = scheme == std::string_view::npos ? url : url.substr(scheme + 3);
    // The path is cut off before the search for '@', so that an '@' in the path or query is not
    // taken for the end of the user part.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t user = rest.rfind('@'); user != std::string_view::npos)
        rest = rest.substr(user + 1);
    if (rest.starts_with('['))
        return toLower(rest.substr(1, rest.find(']') - 1));
    return toLower(rest.substr(0, rest.rfind(':')));
}

}  // namespace

Value ConnectionEvent::logData() const {
    Value data = Value::object();
    // Tests whether the event said anything about success, so an explicit false is logged too.
    if (success)
        data.set("success", *success);
    for (const auto& [key, text] : {std::pair{"error", &error}, {"errorMessage", &errorMessage}, {"reason", &reason}}) {
        if (!text->empty())
            data.set(key, *text);
    }
    return data;
}

ConnectionFailure ConnectionFailure::of(ConnectionEvent event, bool isDisconnect, bool assumeServer) {
    std::vector<std::string> texts;
    // An error "Timed Out" with the reason "EOF" becomes "timed out eof". The texts are copied, so
    // the event can be moved into the result afterwards.
    for (const std::string* text : {&event.error, &event.errorMessage, &event.reason}) {
        if (!text->empty())
            texts.push_back(*text);
    }
    return {toLower(join(texts, " ")), isDisconnect, assumeServer, std::move(event)};
}

std::string_view ConnectionStatus::kindName() const {
    switch (kind) {
        case Kind::Client: return "client";
        case Kind::Server: return "server";
        case Kind::Interrupted: return "interrupted";
        default: return "unknown";
    }
}

std::string_view ConnectionStatus::messageKey() const {
    switch (kind) {
        case Kind::Client: return "connection_failed_client";
        case Kind::Server: return "connection_failed_server";
        case Kind::Interrupted: return "connection_failed_interrupted";
        default: return "connection_failed";
    }
}

Value ConnectionStatus::logData() const {
    return Value::object({{"messageKey", messageKey()},
                          {"titleKey", TITLE_KEY},
                          {"kind", kindName()},
                          {"diagnostic", diagnostic},
                          {"classificationReason", classificationReason}});
}

// Members are initialised in the order of their declaration: `supported` must stay declared before
// `error`, because it reads readError before that is moved away.
LocalNetworkState::LocalNetworkState(const std::vector<NetworkInterface>& interfaces, std::string readError)
    : supported(!interfaces.empty() && readError.empty()), error(std::move(readError)) {
    for (const auto& [name, active, addresses] : interfaces) {
        if (!active) {
            continue;
        }
        // all_of is true for an empty list, so an active interface without addresses does not
        // reach out. A "tun0" in that state is logged as a VPN match but does not set
        // hasVpnInterface.
        const bool reachesOut = !std::all_of(addresses.begin(), addresses.end(), isLoopbackAddress);
        const bool isVpn = matches(name, VPN_INTERFACES);
        hasActiveNonLoopback |= reachesOut;
        hasVpnInterface |= reachesOut && isVpn;
        activeInterfaces.push_back({name, addresses.size(), reachesOut, isVpn});
    }
}

Value LocalNetworkState::logData() const {
    Value interfaces = Value::array();
    for (const ActiveInterface& each : activeInterfaces) {
        // The platform gives no display name of its own.
        interfaces.push(Value::object({{"name", each.name},
                                       {"displayName", each.name},
                                       {"active", true},
                                       {"addressCount", each.addressCount},
                                       {"hasNonLoopbackAddress", each.hasNonLoopbackAddress},
                                       {"vpnMatch", each.vpnMatch}}));
    }
    return Value::object({{"supported", supported},
                          {"hasActiveNonLoopback", hasActiveNonLoopback},
                          {"hasVpnInterface", hasVpnInterface},
                          {"activeInterfaces", interfaces},
                          {"error", error.empty() ? Value(nullptr) : Value(error)}});
}

// What the text says outranks the circumstances: "dns timeout" is the client's even after an
// earlier connection, and a disconnect that mentions "503" is the server's, not an interruption.
// Only a first failure without any of these signs stays Unknown.
ConnectionStatus resolveConnectionStatus(const ConnectionFailure& failure, bool hasConnectedAtLeastOnce) {
    if (matches(failure.diagnostic, CLIENT_DIAGNOSTICS)) {
        return statusOf(failure, Kind::Client, "client_diagnostic");
    }
    if (isExplicitServerDiagnostic(failure.diagnostic)) {
        return statusOf(failure, Kind::Server, "explicit_server_diagnostic");
    }
    if (failure.isDisconnect) {
        return statusOf(failure, Kind::Interrupted, "established_disconnect");
    }
    if (failure.assumeServer || hasConnectedAtLeastOnce) {
        return statusOf(failure, Kind::Server, failure.assumeServer ? "assume_server" : "connected_before");
    }
    return statusOf(failure, Kind::Unknown, "base_unknown");
}

std::optional<ConnectionStatus> resolveStatusFromLocalNetworkState(const ConnectionFailure& failure,
                                                                   const ConnectionStatus& base,
                                                                   const LocalNetworkState& network) {
    // Without a reliable list, missing interfaces prove nothing, so the decision is left to the
    // next stage.
    if (!network.supported) {
        return std::nullopt;
    }
    if (!network.hasActiveNonLoopback) {
        return statusOf(failure, Kind::Client, "no_active_network_interface");
    }
    if (network.hasVpnInterface && shouldPreferClientStatusForVpn(failure, base)) {
        return statusOf(failure, Kind::Client, "vpn_interface_detected");
    }
    return std::nullopt;
}

bool shouldProbeConnectionStatus(const ConnectionFailure& failure, const ConnectionStatus& base) {
    // A transport fault is probed even if the base status has a kind: "timed out" after an earlier
    // connection is first put down to the server, though the player's network may be the cause.
    return base.kind == Kind::Unknown || isAmbiguousTransportDiagnostic(failure.diagnostic);
}

bool isAmbiguousTransportDiagnostic(std::string_view diagnostic) {
    return matches(diagnostic, TRANSPORT_DIAGNOSTICS);
}

bool isExplicitServerDiagnostic(std::string_view diagnostic) {
    return matches(diagnostic, SERVER_DIAGNOSTICS);
}

ConnectionStatus resolveStatusFromProbe(const ConnectionFailure& failure, const LocalNetworkState& network,
                                        bool reachable) {
    if (!reachable) {
        return statusOf(failure, Kind::Client, "probe_unreachable");
    }
    if (failure.isDisconnect) {
        return statusOf(failure, Kind::Interrupted, "established_disconnect");
    }
    // When resolveStatusFromLocalNetworkState has run before, as in ConnectionAlerts, a VPN gets
    // this far only if reading the interfaces failed part way: with a complete list that function
    // has already blamed the client.
    if (network.hasVpnInterface) {
        return statusOf(failure, Kind::Client, "vpn_interface_detected");
    }
    if (isExplicitServerDiagnostic(failure.diagnostic)) {
        return statusOf(failure, Kind::Server, "explicit_server_diagnostic");
    }
    return statusOf(failure, Kind::Server,
                    isAmbiguousTransportDiagnostic(failure.diagnostic) ? "probe_reachable_transport_failure"
                                                                       : "probe_reachable_unknown_endpoint_failure");
}

bool probeTellsTheNetwork(std::string_view probeUrl, std::string_view serverHost) {
    const bool bracketed = serverHost.starts_with('[') && serverHost.ends_with(']');
    return hostOf(probeUrl) != toLower(bracketed ? serverHost.substr(1, serverHost.size() - 2) : serverHost);
}

}  // namespace brannoc
