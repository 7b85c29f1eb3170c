/*
 * Derives an occurrence's moments from its number, and its number from the clock.
 */
#include "localserver/challenge/ChallengeSchedule.h"

namespace brannoc::localserver {

ChallengeOccurrence ChallengeOccurrence::at(const Value& schedule, Millis now) {
    const Millis elapsed = std::max<Millis>(0, now - schedule["firstStartsAt"].asInt64());
    // With a cycle of 168 hours, 200 elapsed hours give 200 / 168 + 1, which is occurrence 2.
    // Times before the first start count as occurrence 1.
    return numbered(schedule, static_cast<int>(elapsed / (schedule["cycleHours"].asInt64() * HOUR_MS)) + 1);
}

ChallengeOccurrence ChallengeOccurrence::numbered(const Value& schedule, int id) {
    const Millis cycle = schedule["cycleHours"].asInt64() * HOUR_MS;
    const Millis start = schedule["firstStartsAt"].asInt64() + (id - 1) * cycle;
    const Millis end = start + schedule["playHours"].asInt64() * HOUR_MS;
    return {.id = id,
            .startsAt = start,
            .endsAt = end,
            .finalAt = end + schedule["settlementMinutes"].asInt64() * MINUTE_MS,
            .nextStartsAt = start + cycle,
            .firstHotHour = start + schedule["hotHourStarts"].asInt64() * HOUR_MS};
}

std::optional<Millis> ChallengeOccurrence::hotHourFrom(Millis now) const {
    // A hot hour comes once a day and counts only if it ends by the end of play. At its very last
    // moment the next day's takes over.
    for (Millis start = firstHotHour; start + HOT_DURATION <= endsAt; start += DAY_MS) {
        if (now < start + HOT_DURATION)
            return start;
    }
    return {};
}

}  // namespace brannoc::localserver
