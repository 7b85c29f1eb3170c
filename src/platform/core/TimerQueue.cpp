/*
 * Keeps timers sorted by due time and fires them in two steps: `run` first moves what is due from
 * `_entries` to `_firing`, then calls the entries one by one. What a callback adds lands in
 * `_entries` and so waits for the next run. Cancelled entries stay in the maps until their turn
 * comes and are skipped then.
 */
#include "platform/core/TimerQueue.h"

namespace brannoc {
namespace {

/// Sums of sixtieths fall a hair short of round times; without this, such timers would fire a tick late.
constexpr double TOLERANCE = 1e-6;

}  // namespace

class TimerQueue::Entry final : public Binding {
public:
    Entry(double repeatPeriod, std::function<void()> callback, std::function<void()> onPurged)
        : period(repeatPeriod), _callback(std::move(callback)), _onPurged(std::move(onPurged)) {}

    void fire(const CallGuard& guard) {
        const Running running(*this);
        // A single-shot timer is cancelled before its callback, so it is spent even if the guard
        // lets an exception out.
        if (period <= 0) {
            cancel();
        }
        guard(_callback);
    }

    void purge(const CallGuard& guard) {
        const Running running(*this);
        cancel();
        if (_onPurged) {
            guard(_onPurged);
        }
    }

    const double period;

private:
    // Frees whatever the two functions have captured.
    void releaseCallback() override {
        _callback = nullptr;
        _onPurged = nullptr;
    }

    std::function<void()> _callback;
    std::function<void()> _onPurged;
};

TimerQueue::TimerQueue() = default;
TimerQueue::~TimerQueue() = default;

std::shared_ptr<Binding> TimerQueue::add(double due, double period, std::function<void()> callback,
                                         std::function<void()> onPurged) {
    return _entries.emplace(due, std::make_shared<Entry>(period, std::move(callback), std::move(onPurged)))->second;
}

void TimerQueue::run(double now, const CallGuard& guard) {
    while (!_entries.empty() && _entries.begin()->first <= now + TOLERANCE) {
        _firing.insert(_entries.extract(_entries.begin()));
    }
    while (!_firing.empty()) {
        // Copies the shared pointer, which keeps the entry alive once its node is erased.
        const auto [due, entry] = *_firing.begin();
        _firing.erase(_firing.begin());
        if (!entry->active()) {
            continue;
        }
        // Queued again before it fires, so a purge from its own callback finds it too. Due at 1
        // with period 1, it goes to 2 when run at 1.01, which avoids drift, but to 6.5 when run at
        // 5.5.
        if (entry->period > 0) {
            // After a stall a repeating timer fires once, not once for every period that it missed.
            _entries.emplace(due + entry->period > now ? due + entry->period : now + entry->period, entry);
        }
        entry->fire(guard);
    }
}

void TimerQueue::purge(const CallGuard& guard) {
    // Both maps are emptied before anyone is told, so timers added by those callbacks survive. A
    // purge during `run` also ends that run, as `_firing` is then empty.
    decltype(_entries) dropped;
    dropped.merge(_firing);
    dropped.merge(_entries);
    for (const auto& [due, entry] : dropped) {
        if (entry->active()) {
            entry->purge(guard);
        }
    }
}

}  // namespace brannoc
