#pragma once

#include <cstdint>
#include <string>

namespace brannoc {

inline constexpr std::int64_t SECOND_MS = 1000;
inline constexpr std::int64_t MINUTE_MS = 60 * SECOND_MS;
inline constexpr std::int64_t HOUR_MS = 60 * MINUTE_MS;
inline constexpr std::int64_t DAY_MS = 24 * HOUR_MS;

/// A moment as a calendar and a wall clock show it. Months and days count from 1; Sunday is weekday 0.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;
};

DateTime utcDateTime(std::int64_t epochMs);
/// In the device's time zone.
DateTime localDateTime(std::int64_t epochMs);
/// The inverse of `utcDateTime`. Fields beyond their range carry over: month 13 is next January.
std::int64_t utcEpochMs(const DateTime& moment);
/// "2027-01-04"
std::string dateText(const DateTime& moment);
/// "2027-01-04T12:00:00.000Z"
std::string isoText(std::int64_t epochMs);

}  // namespace brannoc
