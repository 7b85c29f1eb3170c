#pragma once

/// The telemetry's "request_failure": a request to the game server that failed, was refused or went unanswered in time.

#include "platform/core/Value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

inline constexpr char REQUEST_FAILURE_EVENT[] = "request_failure";

struct RequestFailureEvent {
    /// The members in the order that telemetry has always kept them; those that are not set are left out.
    Value document() const;

    /// Of a timed request: the id that it was timed under.
    std::optional<std::string> requestId = {};
    std::string operation;
    /// "failure", "timeout" or "rejected".
    std::string result;
    /// Left out when empty.
    std::string reasonCode = {};
    /// Of a timed request: how long it ran, and how long it was given.
    std::optional<std::int64_t> durationMs = {};
    std::optional<int> deadlineMs = {};
};

}  // namespace brannoc
