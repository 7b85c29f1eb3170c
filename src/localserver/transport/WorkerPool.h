#pragma once

// A fixed number of threads that take slow work in the order that it came, for a server's front end.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "localserver/frame/Hashes.h"

namespace brannoc::localserver {

class WorkerPool final : public Workers {
public:
    /// `post` must bring what it is given to the server's thread, and run it there.
    WorkerPool(std::size_t threads, std::function<void(std::function<void()>)> post);
    /// Lets the work under way finish; what still waits is dropped.
    ~WorkerPool() override;

    void run(std::function<std::string()> work, std::function<void(std::string)> done) override;

    /// Half the machine's cores, so that hashing leaves room for the rest, and at least one.
    static std::size_t sizeForThisMachine();

private:
    struct Job {
        std::function<std::string()> work;
        std::function<void(std::string)> done;
    };

    void serve(const std::stop_token& stop);

    std::function<void(std::function<void()>)> _post;
    std::mutex _mutex;
    std::condition_variable_any _jobArrived;
    std::deque<Job> _jobs;
    std::vector<std::jthread> _threads;
};

}  // namespace brannoc::localserver
