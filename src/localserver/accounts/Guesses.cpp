/*
 * Counts wrong guesses by name and by address in two separate tables and derives the wait from
 * count and time of the latest failure. Callers ask mayTry first, then report failed or succeeded.
 */
#include "localserver/accounts/Guesses.h"

#include <algorithm>

namespace brannoc::localserver {

bool Guesses::mayTry(std::string_view name, std::string_view address, Millis now) const {
    return !isWaiting(_byName, name, now) && (address.empty() || !isWaiting(_byAddress, address, now));
}

void Guesses::failed(const std::string& name, std::string_view address, Millis now) {
    forget(now);
    count(_byName, name, now);
    if (!address.empty())
        count(_byAddress, address, now);
}

bool Guesses::isWaiting(const Table& table, std::string_view key, Millis now) {
    const auto found = table.find(key);
    if (found == table.end() || found->second.count < FREE_FAILURES)
        return false;
    const int doublings = std::min(found->second.count - FREE_FAILURES, 20);
    // The fifth failure earns 2 seconds, the sixth 4, the ninth 32; from the fourteenth on, 1024
    // seconds are cut to 15 minutes. Capping the doublings bounds the shift.
    return now - found->second.lastAt < std::min(FIRST_WAIT << doublings, LONGEST_WAIT);
}

void Guesses::forget(Millis now) {
    if (now - _forgottenAt < MINUTE_MS)
        return;
    _forgottenAt = now;
    // Entries go after an hour, well past the longest wait, so forgetting never cuts a wait short.
    for (Table* table : {&_byName, &_byAddress})
        std::erase_if(*table, [now](const auto& entry) { return now - entry.second.lastAt >= FORGOTTEN_AFTER; });
}

void Guesses::count(Table& table, std::string_view key, Millis now) {
    auto found = table.find(key);
    if (found == table.end())
        found = table.emplace(std::string(key), Failures()).first;
    ++found->second.count;
    found->second.lastAt = now;
}

}  // namespace brannoc::localserver
