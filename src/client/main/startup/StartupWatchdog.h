#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Value.h"

namespace brannoc {

class Root;

inline constexpr int STARTUP_TIMEOUT_MS = 15'000;
inline constexpr int STARTUP_TIMEOUT_LONG_MS = 30'000;

/// Follows the start-up through its attempts and phases: it shows them on the splash, traces them, and gives up on a
/// phase that takes too long there or in the player's retry in the game. On the splash what was in flight is not
/// cancelled, so a late answer still continues the flow; in the game the attempt ends, and Retry starts another.
class StartupWatchdog final : private Owner {
public:
    explicit StartupWatchdog(Root& root) : _root(root) {}

    void beginAttempt(std::string_view reason);
    void endAttempt();
    const std::string& attemptId() const { return _attemptId; }

    /// Ends the phase before.
    void start(std::string phase, int timeoutMs = STARTUP_TIMEOUT_MS);
    void clear();
    const std::string& phase() const { return _phase; }

    void setSplashLoadingText(std::string_view key, std::string_view suffix = {});
    /// Logs a step of the start. Each step has fields of its own, which are only read by people, so they stay loose.
    void trace(std::string_view name, const Value& data = Value::object()) const;
    /// Sends the server an error record with these fields and the start-up's state. The server keeps a record's fields
    /// as they come, and each error has its own.
    void recordError(Value fields) const;

private:
    void onTimeout(int timeoutMs);

    Root& _root;
    int _attemptCounter = 0;
    std::string _attemptId;
    std::string _phase;
    std::int64_t _phaseStartedAtMs = 0;
    Timer _timer;
};

}  // namespace brannoc
