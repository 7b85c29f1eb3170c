/*
 * Turns reports about client issues into events without needless repeats. A started issue stays
 * open until it recovers or is interrupted, which gives its duration; an observed one is never
 * opened and is thinned out by time instead.
 */
#include "client/telemetry/TelemetryIssues.h"

#include "client/telemetry/TelemetryQueue.h"
#include "platform/core/Runtime.h"

namespace brannoc {
namespace {

constexpr std::int64_t OBSERVATION_GAP_MS = 6000;

// Indexed by the enums' values, so both arrays must keep the order of `ClientIssue` and
// `IssueStatus`.
constexpr const char* ISSUE_NAMES[] = {"slow_connection", "disconnect",    "weapon_ack_timeout",  "control_rejected",
                                       "weapon_mismatch", "hand_mismatch", "movement_correction", "protocol_mismatch"};
constexpr const char* STATUS_NAMES[] = {"observed", "started", "recovered", "interrupted"};

}  // namespace

void TelemetryIssues::report(ClientIssue issue, IssueStatus status, std::string_view reason) {
    Value data = Value::object({{"issue_type", ISSUE_NAMES[static_cast<int>(issue)]},
                                {"status", STATUS_NAMES[static_cast<int>(status)]},
                                {"reason_code", unlessEmpty(reason)}});
    if (status == IssueStatus::Observed) {
        if (wasJustObserved(issue))
            return _queue.countSuppressed();
    } else if (status == IssueStatus::Started) {
        // An issue that is already open keeps its first start time and reason, and the repeat is
        // not reported.
        if (!_open.try_emplace(issue, OpenIssue{uptimeMs(), std::string(reason)}).second)
            return;
    } else {
        // An end without a start is dropped. An end without a reason takes the one that the issue
        // started with.
        const auto ended = _open.extract(issue);
        if (!ended)
            return;
        data.set("duration_ms", uptimeMs() - ended.mapped().startedAt);
        if (reason.empty())
            data.set("reason_code", unlessEmpty(ended.mapped().reason));
    }
    _queue.emit("client_issue", data);
}

void TelemetryIssues::interruptFrom(ClientIssue first) {
    // `report` removes the entry and so invalidates the iterator; the next one is looked up
    // afresh. Interrupting battle issues alone relies on the enum listing those of the connection
    // first.
    for (auto open = _open.lower_bound(first); open != _open.end(); open = _open.lower_bound(first)) {
        report(open->first, IssueStatus::Interrupted);
    }
}

bool TelemetryIssues::wasJustObserved(ClientIssue issue) {
    const auto last = _lastObservedAt.find(issue);
    // A suppressed sighting does not move the time: of sightings at 0, 4000 and 7000, the first
    // and the last are reported.
    if (last != _lastObservedAt.end() && uptimeMs() - last->second < OBSERVATION_GAP_MS)
        return true;
    _lastObservedAt[issue] = uptimeMs();
    return false;
}

}  // namespace brannoc
