/*
 * Keeps a start time for each open request under its id, and when the request ends turns it into
 * figures for its operation, plus an immediate event if it did not succeed. The figures gather
 * until summarize sends them to the queue. No timer runs here: a deadline goes unnoticed until
 * endOverdue is called.
 */
#include "client/telemetry/TelemetryRequests.h"

#include "client/telemetry/RequestFailureEvent.h"
#include "client/telemetry/TelemetryQueue.h"
#include "platform/core/Runtime.h"

namespace brannoc {

// An empty id is not timed, and an id that is already open keeps its first start time and timeout.
void TelemetryRequests::start(const std::string& id, std::string_view operation, int timeoutMs) {
    if (!id.empty())
        _open.try_emplace(id, Timing{std::string(operation), uptimeMs(), timeoutMs});
}

void TelemetryRequests::end(const std::string& id, std::string_view result, std::string_view reason, double serverMs) {
    // Extracting removes the entry before anything is counted, so a reply that comes after the
    // timeout, or a second one, finds nothing and is dropped.
    const auto entry = _open.extract(id);
    if (!entry)
        return;
    const Timing& timing = entry.mapped();
    const std::int64_t duration = uptimeMs() - timing.startedAt;

    Statistics& statistics = _byOperation[timing.operation];
    statistics.serverTimes.add(serverMs);
    if (result == "success") {
        statistics.successes.add(static_cast<double>(duration));
        return;
    }
    // Any result but success and timeout counts as a failure.
    ++(result == "timeout" ? statistics.timeouts : statistics.failures);
    _queue.emit(REQUEST_FAILURE_EVENT, RequestFailureEvent{.requestId = id,
                                                           .operation = timing.operation,
                                                           .result = std::string(result),
                                                           .reasonCode = std::string(reason),
                                                           .durationMs = duration,
                                                           .deadlineMs = timing.timeoutMs}
                                           .document());
}

void TelemetryRequests::endOverdue() {
    // The loop runs over a copy because end removes entries from _open.
    for (const auto& [id, timing] : std::map(_open)) {
        if (uptimeMs() - timing.startedAt >= timing.timeoutMs)
            end(id, "timeout", "deadline_exceeded", -1);
    }
}

// Moves each start later: after 5000 ms away a start at 1000 becomes 6000, so at 9000 the duration
// is 3000, not 8000. The cap at the present keeps a request begun during the pause from a negative
// duration.
void TelemetryRequests::discount(std::int64_t milliseconds) {
    for (auto& [id, timing] : _open)
        timing.startedAt = std::min(timing.startedAt + milliseconds, uptimeMs());
}

void TelemetryRequests::summarize(std::int64_t periodMs) {
    // The figures are swapped out, but open requests stay and count in the period in which they
    // end.
    for (const auto& [operation, statistics] : std::exchange(_byOperation, {})) {
        const TelemetryHistogram& client = statistics.successes;
        const TelemetryHistogram& server = statistics.serverTimes;
        const Value summary = Value::object({{"operation", operation},
                                             {"success_count", client.count()},
                                             {"failure_count", statistics.failures},
                                             {"timeout_count", statistics.timeouts},
                                             {"sample_count", client.count()},
                                             {"sum_ms", client.sumMs()},
                                             {"max_ms", client.maxMs()},
                                             {"buckets", client.buckets()},
                                             {"server_count", server.count()},
                                             {"server_sum_ms", server.sumMs()},
                                             {"server_buckets", server.buckets()},
                                             {"duration_ms", periodMs}});
        _queue.emit("request_summary", summary, false);
    }
}

void TelemetryRequests::clear() {
    _open.clear();
    _byOperation.clear();
}

}  // namespace brannoc
