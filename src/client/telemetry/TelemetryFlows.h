#pragma once

// Timed flows, such as connecting or entering a battle: each reports its start, and its result or its timeout.

#include "platform/core/Value.h"

#include <deque>

namespace brannoc {

class TelemetryQueue;

class TelemetryFlows {
public:
    explicit TelemetryFlows(TelemetryQueue& queue) : _queue(queue) {}

    std::string begin(std::string_view name, const Value& data, int timeoutMs);
    /// False when the flow is not open; one that has timed out reports its late result once.
    bool end(const std::string& id, std::string_view result, const Value& data);
    /// How long the flow has been open; nothing when it is not.
    std::optional<std::int64_t> age(const std::string& id) const;

    void endOverdue();
    /// Leaves time spent in the background out of durations and timeouts.
    void discount(std::int64_t milliseconds);
    void clear();

private:
    struct Flow {
        std::string id;
        std::string name;
        /// What the flow began with, fields of its events as any event's are, told again with its result.
        Value data;
        std::int64_t startedAt = 0;
        int timeoutMs = 0;
    };

    static std::optional<Flow> take(std::deque<Flow>& flows, const std::string& id);

    TelemetryQueue& _queue;
    std::deque<Flow> _open;
    std::deque<Flow> _timedOut;
};

}  // namespace brannoc
