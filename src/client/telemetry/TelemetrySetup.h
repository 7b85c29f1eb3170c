#pragma once

// What telemetry is given to deliver its events with.

#include "platform/core/Value.h"

#include <functional>

namespace brannoc {

/// Given once, at start-up. A sink answers whether it took what it was offered.
struct TelemetrySetup {
    std::function<bool(const std::string& event, const Value& parameters)> sink;
    /// Sets the analytics account id, or clears it with "".
    std::function<bool(const std::string& identity)> identitySink;
    std::string version = "unknown";
    std::string initialEnvironment = "unknown";
    bool firebaseSupported = true;
};

/// Given for each proven account. An empty text keeps what telemetry has.
struct TelemetrySession {
    int user = 0;
    std::string analyticsUser;
    std::string environment;
    std::string server;
    /// Sends a batch to the game server and answers whether it left; none when the server takes no batches.
    std::function<bool(const std::string& body)> sender;
    bool testUser = false;
};

}  // namespace brannoc
