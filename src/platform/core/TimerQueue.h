#pragma once

#include "platform/core/Binding.h"

#include <functional>
#include <map>

namespace brannoc {

/// Runs a callback and deals with whatever it throws.
using CallGuard = std::function<void(const std::function<void()>&)>;

/// Callbacks ordered by due time, first come first served among equals. Both of the loop's clocks are built on it.
class TimerQueue {
public:
    TimerQueue();
    ~TimerQueue();

    /// A positive `period` makes the callback repeat.
    std::shared_ptr<Binding> add(double due, double period, std::function<void()> callback,
                                 std::function<void()> onPurged = {});
    /// Runs what is due. What the callbacks add waits for the next run, even if it is due already.
    void run(double now, const CallGuard& guard);
    /// Drops everything, telling those who asked.
    void purge(const CallGuard& guard);

private:
    class Entry;

    std::multimap<double, std::shared_ptr<Entry>> _entries;
    std::multimap<double, std::shared_ptr<Entry>> _firing;
};

}  // namespace brannoc
