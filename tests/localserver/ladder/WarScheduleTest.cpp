#include "localserver/ladder/WarSchedule.h"

#include <gtest/gtest.h>

#include "platform/core/Calendar.h"

namespace brannoc::localserver {
namespace {

// A season of three days from midnight, with a war from 18:00 to 22:00, six hours of training and six of settling.
constexpr Millis START = 10 * DAY_MS;
constexpr Millis END = START + 3 * DAY_MS;
const SeasonClock SEASON({.warFromHour = 18, .warUntilHour = 22, .trainingHours = 6, .settlingHours = 6}, START, END);

Millis at(int day, int hour, int minute = 0) {
    return START + day * DAY_MS + hour * HOUR_MS + minute * MINUTE_MS;
}

}  // namespace

TEST(WarSchedule, PhasesFollowTheSeasonsFirstAndLastHours) {
    EXPECT_EQ(SEASON.phase(at(0, 0)), SeasonPhase::Training);
    EXPECT_EQ(SEASON.phase(at(0, 5, 59)), SeasonPhase::Training);
    EXPECT_EQ(SEASON.phase(at(0, 6)), SeasonPhase::War);
    EXPECT_EQ(SEASON.phase(at(2, 17, 59)), SeasonPhase::War);
    EXPECT_EQ(SEASON.phase(at(2, 18)), SeasonPhase::Settling);
    EXPECT_EQ(wireName(SeasonPhase::Settling), "settling");

    // Training longer than the season leaves no war and no settling.
    const SeasonClock allTraining({.trainingHours = 100, .settlingHours = 6}, START, END);
    EXPECT_EQ(allTraining.phase(at(2, 23)), SeasonPhase::Training);
}

TEST(WarSchedule, TheWindowIsTheOpenOneOrTheNext) {
    struct Case {
        Millis now;
        Millis startsAt;
        Millis endsAt;
        bool open;
    };
    const Case cases[] = {
        {at(0, 9), at(0, 18), at(0, 22), false},      // before the day's war
        {at(0, 18), at(0, 18), at(0, 22), true},      // its first minute
        {at(0, 21, 59), at(0, 18), at(0, 22), true},  // its last
        {at(0, 22), at(1, 18), at(1, 22), false},     // closed: tomorrow's is next
        // The last day's falls into settling, so the next season's first war is next.
        {at(2, 3), at(3, 18), at(3, 22), false},
        {at(2, 19), at(3, 18), at(3, 22), false},
    };
    for (const Case& each : cases) {
        const WarWindow window = SEASON.window(each.now);
        EXPECT_EQ(window.startsAt, each.startsAt) << each.now;
        EXPECT_EQ(window.endsAt, each.endsAt) << each.now;
        EXPECT_EQ(window.open, each.open) << each.now;
    }
}

TEST(WarSchedule, SettlingCutsTheLastWindowShort) {
    const SeasonClock season({.warFromHour = 0, .warUntilHour = 24, .settlingHours = 2}, START, END);
    const WarWindow last = season.window(at(2, 21));
    EXPECT_TRUE(last.open);
    EXPECT_EQ(last.endsAt, at(2, 22));
    EXPECT_FALSE(season.window(at(2, 22)).open);

    // A war around the clock that begins mid-day with the season.
    const SeasonClock midDay({}, START + 5 * HOUR_MS, END);
    EXPECT_EQ(midDay.window(START + 5 * HOUR_MS).startsAt, START + 5 * HOUR_MS);
    EXPECT_TRUE(midDay.window(START + 5 * HOUR_MS).open);
}

}  // namespace brannoc::localserver
