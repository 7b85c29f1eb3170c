#pragma once

// When the recurring challenge is played. Everything follows from the clock, so nothing of it is stored.

#include "localserver/frame/Types.h"
#include "platform/core/Value.h"

namespace brannoc::localserver {

struct ChallengeOccurrence {
    static constexpr Millis HOT_DURATION = HOUR_MS;

    /// `schedule` is data/challenge.json.
    static ChallengeOccurrence at(const Value& schedule, Millis now);
    static ChallengeOccurrence numbered(const Value& schedule, int id);

    /// When the running hot hour began, or else when the next begins.
    std::optional<Millis> hotHourFrom(Millis now) const;
    bool isHot(Millis now) const { return hotHourFrom(now).value_or(now + 1) <= now; }

    int id = 0;
    Millis startsAt = 0;
    Millis endsAt = 0;
    /// From here on no result counts.
    Millis finalAt = 0;
    Millis nextStartsAt = 0;
    Millis firstHotHour = 0;
};

}  // namespace brannoc::localserver
