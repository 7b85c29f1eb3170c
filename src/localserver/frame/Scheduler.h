#pragma once

// The server's timers. They run on the injected clock, so the operator's jumps of the calendar do not fire them.

#include <functional>
#include <map>

#include "localserver/frame/Types.h"
#include "platform/core/Clock.h"

namespace brannoc::localserver {

using TimerId = std::int64_t;  // 0 is no timer

class Scheduler {
public:
    using Task = std::function<void()>;

    explicit Scheduler(const Clock& clock) : _clock(clock) {}

    /// Never goes back.
    Millis now();

    TimerId after(Millis delay, Task task) { return add(delay, 0, std::move(task)); }
    /// Turns that were missed are skipped.
    TimerId every(Millis interval, Task task) { return add(interval, interval, std::move(task)); }
    void cancel(TimerId id) { _timers.erase(id); }

    /// Hands the due tasks to `run`, earliest first. Those that they add wait for the next call.
    void runDue(const std::function<void(const Task&)>& run);

private:
    struct Timer {
        Millis dueAt;
        Millis interval;
        Task task;
    };

    TimerId add(Millis delay, Millis interval, Task task);

    const Clock& _clock;
    Millis _latest = 0;
    std::map<TimerId, Timer> _timers;
    TimerId _lastId = 0;
};

}  // namespace brannoc::localserver
