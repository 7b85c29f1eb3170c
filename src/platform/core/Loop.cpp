/*
 * Runs posted tasks, then LOOP_TURN, then due timers on each turn, and a tick adds a frame unless
 * frames are paused. `TaskQueue` carries work from other threads to the loop; `Worker` runs jobs
 * away from it, and their answers come back through that queue. Tasks and events run inside
 * `runProtected`, so one that throws is reported and the turn goes on.
 */
#include "platform/core/Loop.h"

#include "platform/core/CurrentException.h"
#include "platform/core/Object.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace brannoc {
namespace {

using Task = std::function<void()>;

void print(const UncaughtError& error) {
    std::fprintf(stderr, "Uncaught %s: %s\n", error.type.c_str(), error.message.c_str());
}

}  // namespace

/// Hands work from any thread to the loop; what arrives after it has closed is dropped.
class Loop::TaskQueue final {
public:
    void post(Task task) {
        const std::lock_guard lock(_mutex);
        if (_open) {
            _waiting.push_back(std::move(task));
        }
    }

    std::vector<Task> take() {
        const std::lock_guard lock(_mutex);
        // The list is taken whole and run without the lock, so a task posted by a running task
        // waits for the next turn.
        return std::exchange(_waiting, {});
    }

    // Returns the dropped tasks so that they are destroyed after the lock is released: one whose
    // destruction posts again would otherwise wait for itself.
    std::vector<Task> close() {
        const std::lock_guard lock(_mutex);
        _open = false;
        return std::exchange(_waiting, {});
    }

private:
    std::mutex _mutex;
    std::vector<Task> _waiting;
    bool _open = true;
};

/// One background thread. It finishes what it was given before it ends, so that no queued write is lost at exit.
class Loop::Worker {
public:
    ~Worker() {
        // An empty job tells the thread to end. It is queued last, so the jobs before it still
        // run.
        add(nullptr);
        _thread.join();
    }

    void add(Task job) {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        _wake.notify_one();
    }

private:
    void run() {
        while (true) {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return !_jobs.empty(); });
            const std::vector<Task> jobs = std::exchange(_jobs, {});
            lock.unlock();
            for (const Task& job : jobs) {
                if (!job) {
                    return;
                }
                job();
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<Task> _jobs;
    // Declared last, since the thread uses the members above as soon as it starts.
    std::thread _thread{[this] { run(); }};
};

Loop::Loop(const Clock& clock)
    : _clock(clock),
      _guard([this](const Task& callback) { runProtected(callback); }),
      _animations(_guard),
      _tasks(std::make_shared<TaskQueue>()) {}

Loop::~Loop() {
    shutDown();
}

void Loop::shutDown() {
    // The worker goes first: its remaining jobs still post to the queue, whose closing then drops
    // their answers.
    _worker.reset();
    _tasks->close();
}

void Loop::turn() {
    for (const Task& task : _tasks->take()) {
        runProtected(task);
    }
    runProtected([this] { dispatch(LOOP_TURN); });
    _timers.run(_clock.uptimeMs(), _guard);
}

void Loop::turnBetweenFrames() {
    turn();
    Object::collectUnreferenced();
}

void Loop::tick() {
    turn();
    if (!_framesPaused) {
        ++_frameCount;
        // A fixed step of 1/60 second, however much time has really passed.
        _animations.advance(TICK_SECONDS);
        runProtected([this] { dispatch(ENTER_FRAME, TICK_SECONDS); });
        runProtected([this] { dispatch(EXIT_FRAME); });
    }
    Object::collectUnreferenced();
}

Timer Loop::schedule(Owner& owner, double delayMs, double periodMs, Task callback) {
    return owner.own(_timers.add(_clock.uptimeMs() + std::max(0.0, delayMs), periodMs, std::move(callback)));
}

void Loop::post(const Owner& owner, Task task) {
    _tasks->post(owner.guarded(std::move(task)));
}

void Loop::runInBackground(const Owner& owner, Task work, std::function<void(const std::string&)> done) {
    // `done` may hold references, whose counts are not atomic: the worker only ever moves a pointer to it.
    auto answer = std::make_shared<decltype(done)>(owner.guarded(std::move(done)));
    Task job = [tasks = _tasks.get(), work = std::move(work), answer = std::move(answer)]() mutable {
        std::string error;
        try {
            work();
        } catch (...) {
            error = describeCurrentException().message;
        }
        // The job gives up its pointer here, so that `done` is destroyed on the loop's thread and
        // not on the worker's.
        tasks->post([answer = std::move(answer), error] { (*answer)(error); });
    };
    // With a virtual clock the work runs at once on this thread, but `done` still goes through the
    // queue.
    if (_clock.isVirtual()) {
        job();
        return;
    }
    if (!_worker) {
        _worker = std::make_unique<Worker>();
    }
    _worker->add(std::move(job));
}

void Loop::runProtected(const Task& callback) {
    try {
        callback();
    } catch (...) {
        reportCurrentException();
    }
}

void Loop::reportCurrentException() {
    const UncaughtError error = describeCurrentException();
    // An error thrown by a listener of UNCAUGHT_ERROR comes back here with `_reporting` set and is
    // printed, so that reporting cannot call itself without end.
    if (_reporting || !hasListeners(UNCAUGHT_ERROR)) {
        print(error);
        return;
    }
    _reporting = true;
    runProtected([&] { dispatch(UNCAUGHT_ERROR, error); });
    _reporting = false;
}

}  // namespace brannoc
