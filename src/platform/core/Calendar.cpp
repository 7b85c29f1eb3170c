/*
 * Converts between epoch milliseconds and calendar fields with the C library's UTC functions, and
 * writes dates as text.
 */
#include "platform/core/Calendar.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <ctime>

namespace brannoc {
namespace {

/// Times come from servers and files; some 270,000 years either way keeps the arithmetic in range.
std::int64_t plausible(std::int64_t epochMs) {
    constexpr std::int64_t LIMIT = 100'000'000 * DAY_MS;
    return std::clamp(epochMs, -LIMIT, LIMIT);
}

}  // namespace

DateTime utcDateTime(std::int64_t epochMs) {
    // A remainder takes the sign of the dividend, so it is lifted into 0..999: -1 becomes 999.
    const auto millisecond = static_cast<int>((plausible(epochMs) % SECOND_MS + SECOND_MS) % SECOND_MS);
    // Taking the milliseconds off first makes the division exact. For -1 this gives second -1, the
    // last one of 1969.
    const std::time_t seconds = (plausible(epochMs) - millisecond) / SECOND_MS;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     millisecond,   parts.tm_wday};
}

DateTime localDateTime(std::int64_t epochMs) {
    // The offset is UTC minus local time, so it is subtracted: -210 moves the clock 3.5 hours
    // ahead.
    return utcDateTime(plausible(epochMs) - device().timeZoneOffsetMinutes * MINUTE_MS);
}

std::int64_t utcEpochMs(const DateTime& moment) {
    std::tm parts{};
    // `tm` counts years from 1900 and months from 0. The weekday is not read, as the date decides
    // it.
    parts.tm_year = moment.year - 1900;
    parts.tm_mon = moment.month - 1;
    parts.tm_mday = moment.day;
    parts.tm_hour = moment.hour;
    parts.tm_min = moment.minute;
    parts.tm_sec = moment.second;
    return timegm(&parts) * SECOND_MS + moment.millisecond;
}

std::string dateText(const DateTime& moment) {
    return formatText("{:04}-{:02}-{:02}", moment.year, moment.month, moment.day);
}

std::string isoText(std::int64_t epochMs) {
    const DateTime moment = utcDateTime(epochMs);
    return formatText("{}T{:02}:{:02}:{:02}.{:03}Z", dateText(moment), moment.hour, moment.minute, moment.second,
                      moment.millisecond);
}

}  // namespace brannoc
