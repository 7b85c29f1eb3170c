/*
 * Runs timers by due time, and those due together in the order they were added. runDue() first
 * collects the ids due at one moment, then looks each up again, since a task may cancel other
 * timers.
 */
#include "localserver/frame/Scheduler.h"

#include <algorithm>
#include <vector>

namespace brannoc::localserver {

Millis Scheduler::now() {
    return _latest = std::max(_latest, _clock.wallMs());
}

void Scheduler::runDue(const std::function<void(const Task&)>& run) {
    const Millis moment = now();
    std::vector<std::pair<Millis, TimerId>> due;
    for (const auto& [id, timer] : _timers) {
        if (timer.dueAt <= moment)
            due.emplace_back(timer.dueAt, id);
    }
    std::ranges::sort(due);

    for (const auto& [dueAt, id] : due) {
        const auto found = _timers.find(id);
        if (found == _timers.end())
            continue;
        Timer& timer = found->second;
        const Task task = timer.task;  // which may cancel its own timer
        if (timer.interval > 0) {
            // Moves to the first turn after the moment, in step with the old ones: due at 100 with
            // an interval of 10, it goes to 140 at 135, and to 110 at 100.
            timer.dueAt += ((moment - dueAt) / timer.interval + 1) * timer.interval;
        } else {
            _timers.erase(found);
        }
        run(task);
    }
}

TimerId Scheduler::add(Millis delay, Millis interval, Task task) {
    _timers.emplace(++_lastId, Timer{now() + delay, interval, std::move(task)});
    return _lastId;
}

}  // namespace brannoc::localserver
