#pragma once

// The ids and the unit of time of the local server.

#include "platform/core/Calendar.h"

namespace brannoc::localserver {

/// An account's id. 0 is nobody; bots in a battle are negative.
using UserId = int;
using SessionId = int;

/// A duration, or a moment counted from the Unix epoch.
using Millis = std::int64_t;

/// Rounded up, and 0 for a moment that has passed.
constexpr int secondsUntil(Millis moment, Millis now) {
    return moment > now ? static_cast<int>((moment - now + SECOND_MS - 1) / SECOND_MS) : 0;
}

}  // namespace brannoc::localserver
