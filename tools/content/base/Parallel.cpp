/*
 * Threads draw indexes from one shared counter until it reaches the count, so a slow job holds up
 * no fixed share of the others. A failing job does not stop the rest.
 */
#include "content/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace brannoc::content {

void forEachInParallel(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index; (index = next++) < count;) {
            try {
                job(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    {
        // Leaving this block joins the helpers, so the errors are complete before they are read.
        // The calling thread works too: three jobs on eight cores start two helpers, and an
        // unknown core count of zero starts none.
        std::vector<std::jthread> helpers;
        while (helpers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
            helpers.emplace_back(work);
        work();
    }
    for (const std::exception_ptr& error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
}

}  // namespace brannoc::content
