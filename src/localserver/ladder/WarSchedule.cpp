/*
 * Derives a season's phases and daily war windows from its start, its end and the schedule, and
 * stores none of them. Training is clipped to the season and settling to the end of training, so a
 * short season loses its war phase first.
 */
#include "localserver/ladder/WarSchedule.h"

#include <algorithm>

#include "platform/core/Calendar.h"

namespace brannoc::localserver {

SeasonClock::SeasonClock(const WarSchedule& schedule, Millis startsAt, Millis endsAt)
    : _schedule(schedule), _startsAt(startsAt), _endsAt(endsAt) {}

Millis SeasonClock::trainingEndsAt() const {
    return std::min(_startsAt + _schedule.trainingHours * HOUR_MS, _endsAt);
}

Millis SeasonClock::settlingStartsAt() const {
    return std::max(_endsAt - _schedule.settlingHours * HOUR_MS, trainingEndsAt());
}

SeasonPhase SeasonClock::phase(Millis now) const {
    if (now < trainingEndsAt())
        return SeasonPhase::Training;
    return now < settlingStartsAt() ? SeasonPhase::War : SeasonPhase::Settling;
}

WarWindow SeasonClock::dailyWindowFrom(Millis time) const {
    // Rounds down before the epoch too, where plain division would round towards zero.
    const Millis day = (time >= 0 ? time : time - DAY_MS + 1) / DAY_MS * DAY_MS;
    WarWindow window{day + _schedule.warFromHour * HOUR_MS, day + _schedule.warUntilHour * HOUR_MS};
    if (time >= window.endsAt) {
        window.startsAt += DAY_MS;
        window.endsAt += DAY_MS;
    }
    return window;
}

WarWindow SeasonClock::window(Millis now) const {
    const Millis closes = settlingStartsAt();
    if (now < closes) {
        const WarWindow daily = dailyWindowFrom(now);
        // A day whose window opens after settling has begun offers no more war, so the next
        // season's window is given.
        if (daily.startsAt < closes) {
            const Millis startsAt = std::max(daily.startsAt, _startsAt);
            // With hours 10 to 22 and settling from 20:00, the last window ends at 20:00.
            return {startsAt, std::min(daily.endsAt, closes), now >= startsAt};
        }
    }
    const WarWindow next = dailyWindowFrom(_endsAt);
    return {std::max(next.startsAt, _endsAt), next.endsAt, false};
}

}  // namespace brannoc::localserver
