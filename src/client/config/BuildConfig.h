#pragma once

// The packaged build configuration: the store, the server targets and the service keys.

#include "client/util/ServerTarget.h"
#include "platform/core/Value.h"
#include "platform/net/HostAndPort.h"
#include "protocol/Builds.h"

namespace brannoc {

struct ConnectionSettings;

namespace BuildConfig {

/// The build's links and switches. Each text is "" where the build names none.
struct Settings {
    std::string marketUrl;
    std::string storeListingUrl;
    std::string supportChannelUrl;
    std::string interstitialZoneId;
    /// The analytics service's key, which the store's builds each have; "null" also names none.
    std::string appMetricaApiKey;
    /// A server target to play on instead of the one chosen.
    std::string serverTargetOverride;
    bool allowLocalServerTarget = false;
    bool allowTestServerTarget = false;
};

/// "asset/crucial/build_data.json", read on first use; an unreadable one has no keys. Launch options may edit it.
Value& data();
/// Read from `data()` as it stands.
Settings settings();

/// Replaces a text in every target and address.
void redirectTargets(std::string_view from, std::string_view to);
/// Points every target and address that names `fromHost` at another server, to play on it: its host, and its game
/// port where one is given. The other ports stay the packaged ones.
void redirectTargets(std::string_view fromHost, const HostAndPort& to);
/// The store that the build is for, as written; "" when it names none.
std::string market();
/// The store of `market()` in any case; nothing for one that the game does not know.
std::optional<Market> knownMarket();
/// A target's entry; absent when it has none.
const Value& target(ServerTarget target);
/// What is missing or unusable in the target's entry takes its default.
ConnectionSettings connectionSettings(ServerTarget target);

}  // namespace BuildConfig
}  // namespace brannoc
