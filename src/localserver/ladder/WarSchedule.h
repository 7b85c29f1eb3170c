#pragma once

// When a season's clans may fight. A season opens with training, when the groups are drawn but not yet shown and
// battles change nothing, and closes with settling, when no battle starts and the scores are counted. In between, the
// war is open for some hours of each day (UTC).

#include <string_view>

#include "localserver/frame/Types.h"
#include "localserver/storage/Stored.h"
#include "protocol/Ladder.h"

namespace brannoc::localserver {

struct WarSchedule {
    int warFromHour = 0;
    int warUntilHour = 24;
    int trainingHours = 0;
    int settlingHours = 0;
    /// Clans founded after training wait for the next season, instead of taking a free seat at once.
    bool lateClansWait = false;
    STORED_FIELDS(warFromHour, warUntilHour, trainingHours, settlingHours, lateClansWait)
};

/// Half-open: from `startsAt` up to, but not including, `endsAt`.
struct WarWindow {
    Millis startsAt = 0;
    Millis endsAt = 0;
    bool open = false;
};

/// One season, as the schedule divides it.
class SeasonClock {
public:
    SeasonClock(const WarSchedule& schedule, Millis startsAt, Millis endsAt);

    SeasonPhase phase(Millis now) const;
    Millis trainingEndsAt() const;
    Millis settlingStartsAt() const;
    /// The window that is open now, else the next one, which may belong to the next season.
    WarWindow window(Millis now) const;

private:
    /// The first daily window that has not ended at `time`.
    WarWindow dailyWindowFrom(Millis time) const;

    WarSchedule _schedule;
    Millis _startsAt;
    Millis _endsAt;
};

}  // namespace brannoc::localserver
