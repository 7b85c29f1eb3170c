#pragma once

// Slows down whoever guesses passwords. A few wrong ones cost nothing; after them, each try at the same name, or from
// the same network address, waits twice as long as the one before, up to a quarter of an hour. The right password
// gets in once the wait is over, and clears its name's count. A client whose address is unknown, as one in the same
// process is, is counted by the name alone. Kept in memory only: a restart forgives.

#include <map>
#include <string>
#include <string_view>

#include "localserver/frame/Types.h"

namespace brannoc::localserver {

class Guesses {
public:
    static constexpr int FREE_FAILURES = 5;
    static constexpr Millis FIRST_WAIT = 2 * SECOND_MS;
    static constexpr Millis LONGEST_WAIT = 15 * MINUTE_MS;
    /// After so long without a wrong guess, a name or an address starts afresh.
    static constexpr Millis FORGOTTEN_AFTER = HOUR_MS;

    bool mayTry(std::string_view name, std::string_view address, Millis now) const;
    void failed(const std::string& name, std::string_view address, Millis now);
    void succeeded(const std::string& name) { _byName.erase(name); }

private:
    struct Failures {
        int count = 0;
        Millis lastAt = 0;
    };
    using Table = std::map<std::string, Failures, std::less<>>;

    static bool isWaiting(const Table& table, std::string_view key, Millis now);
    static void count(Table& table, std::string_view key, Millis now);
    void forget(Millis now);

    Table _byName;
    Table _byAddress;
    Millis _forgottenAt = 0;
};

}  // namespace brannoc::localserver
