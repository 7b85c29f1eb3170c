#pragma once

// Times selected requests to the game server: a failure is reported at once, the rest in a summary per operation.

#include "client/telemetry/TelemetryHistogram.h"

#include <cstdint>
#include <map>
#include <string>

namespace brannoc {

class TelemetryQueue;

class TelemetryRequests {
public:
    explicit TelemetryRequests(TelemetryQueue& queue) : _queue(queue) {}

    void start(const std::string& id, std::string_view operation, int timeoutMs);
    void end(const std::string& id, std::string_view result, std::string_view reason, double serverMs);

    void endOverdue();
    /// Leaves time spent in the background out of durations and timeouts.
    void discount(std::int64_t milliseconds);
    /// Reports the statistics, and starts them afresh.
    void summarize(std::int64_t periodMs);
    void clear();

private:
    struct Timing {
        std::string operation;
        std::int64_t startedAt = 0;
        int timeoutMs = 0;
    };
    struct Statistics {
        int failures = 0;
        int timeouts = 0;
        TelemetryHistogram successes;
        TelemetryHistogram serverTimes;
    };

    TelemetryQueue& _queue;
    std::map<std::string, Timing> _open;
    std::map<std::string, Statistics> _byOperation;
};

}  // namespace brannoc
