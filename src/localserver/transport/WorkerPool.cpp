/*
 * Runs slow work on background threads and hands each result back through `post`. `run` queues a
 * pair of callbacks under the mutex, and a thread in `serve` takes the oldest pair, does the work
 * and posts `done`. With several threads, results can come back in another order than the jobs
 * went in.
 */
#include "localserver/transport/WorkerPool.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace brannoc::localserver {
namespace {

constexpr std::size_t MOST_THREADS = 8;
constexpr int NICENESS = 10;

}  // namespace

WorkerPool::WorkerPool(std::size_t threads, std::function<void(std::function<void()>)> post) : _post(std::move(post)) {
    // At least one thread, since with none a queued job would never run.
    while (_threads.size() < std::max<std::size_t>(threads, 1))
        _threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
}

WorkerPool::~WorkerPool() {
    // All are asked to stop before `clear` joins the first, so that they wind down side by side.
    for (std::jthread& thread : _threads)
        thread.request_stop();
    _threads.clear();
}

void WorkerPool::run(std::function<std::string()> work, std::function<void(std::string)> done) {
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back({std::move(work), std::move(done)});
    }
    _jobArrived.notify_one();
}

std::size_t WorkerPool::sizeForThisMachine() {
    // 32 cores give 8 threads and 6 give 3; an unknown count, reported as 0, still gives 1.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, MOST_THREADS);
}

void WorkerPool::serve(const std::stop_token& stop) {
    // The server's own thread comes first when the cores are busy.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), NICENESS);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            if (!_jobArrived.wait(lock, stop, [this] { return !_jobs.empty(); }))
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs unlocked, so that other threads can take jobs meanwhile.
        std::string result = job.work();
        _post([done = std::move(job.done), result = std::move(result)]() mutable { done(std::move(result)); });
    }
}

}  // namespace brannoc::localserver
