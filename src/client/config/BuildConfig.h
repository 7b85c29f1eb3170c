#pragma once

// The packaged build configuration: the store, the server targets and the service keys.

#include "client/util/ServerTarget.h"
#include "platform/core/Value.h"

namespace brannoc {

struct ConnectionSettings;

namespace BuildConfig {

/// "asset/crucial/build_data.json", read on first use; an unreadable one has no keys. Launch options may edit it.
Value& data();

/// Replaces a host in every target and address, to play on another machine's server.
void redirectTargets(std::string_view fromHost, std::string_view toHost);
/// The store that the build is for, as written; "" when it names none.
std::string market();
/// A target's entry; absent when it has none.
const Value& target(ServerTarget target);
/// What is missing or unusable in the target's entry takes its default.
ConnectionSettings connectionSettings(ServerTarget target);

}  // namespace BuildConfig
}  // namespace brannoc
