/*
 * Times flows from their start to their result. `begin` opens a flow and returns the id that `end`
 * needs; `end`, called from outside or by `endOverdue`, takes the flow out and reports it. A flow
 * that timed out moves to a second list, where its real result can still find it.
 */
#include "client/telemetry/TelemetryFlows.h"

#include "client/telemetry/TelemetryQueue.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace brannoc {
namespace {

// Past this many the oldest is forgotten, and its late result goes unreported.
constexpr std::size_t REMEMBERED_TIMEOUTS = 128;

}  // namespace

std::string TelemetryFlows::begin(std::string_view name, const Value& data, int timeoutMs) {
    const Flow flow{newTelemetryId(), std::string(name), cleanTelemetryData(data), uptimeMs(), timeoutMs};
    _open.push_back(flow);
    _queue.emit(flow.name + "_start", Value(flow.data).set("flow_id", flow.id));
    return flow.id;
}

bool TelemetryFlows::end(const std::string& id, std::string_view result, const Value& data) {
    const bool isTimeout = result == "timeout";
    const auto withOutcome = [&](Value fields, const Flow& flow) {
        return fields.set("flow_id", flow.id).set("result", result).set("duration_ms", uptimeMs() - flow.startedAt);
    };

    const std::optional<Flow> flow = take(_open, id);
    if (!flow) {
        // `take` removes the flow, so its late result is reported once. A second timeout does not
        // count as a late result.
        if (const auto late = isTimeout ? std::nullopt : take(_timedOut, id)) {
            _queue.emit("late_flow_result", withOutcome(Value::object({{"phase", late->name}}), *late));
        }
        return false;
    }
    if (isTimeout) {
        _timedOut.push_back(*flow);
        if (_timedOut.size() > REMEMBERED_TIMEOUTS)
            _timedOut.pop_front();
    }
    Value fields = flow->data;
    // The end's own data goes over the start's, and `withOutcome` comes last, so that neither
    // decides the id, result or duration.
    for (const auto& [name, value] : data.members())
        fields.set(name, value);
    _queue.emit(flow->name + "_result", withOutcome(std::move(fields), *flow));
    return true;
}

std::optional<std::int64_t> TelemetryFlows::age(const std::string& id) const {
    const auto flow = std::ranges::find(_open, id, &Flow::id);
    return flow == _open.end() ? std::nullopt : std::make_optional(uptimeMs() - flow->startedAt);
}

void TelemetryFlows::endOverdue() {
    // Over a copy, since `end` erases from `_open`. A timeout of 0 or less never runs out; one of
    // 5000 begun at 2000 is overdue from 7000.
    for (const Flow& flow : std::deque(_open)) {
        if (flow.timeoutMs > 0 && uptimeMs() - flow.startedAt >= flow.timeoutMs)
            end(flow.id, "timeout", {});
    }
}

void TelemetryFlows::discount(std::int64_t milliseconds) {
    // Capped at now, so that a flow begun while away gets no negative age: begun at 9000, with
    // 5000 away and now 10000, it counts from 10000, not 14000.
    for (Flow& flow : _open)
        flow.startedAt = std::min(flow.startedAt + milliseconds, uptimeMs());
}

void TelemetryFlows::clear() {
    _open.clear();
    _timedOut.clear();
}

std::optional<TelemetryFlows::Flow> TelemetryFlows::take(std::deque<Flow>& flows, const std::string& id) {
    const auto found = std::ranges::find(flows, id, &Flow::id);
    if (found == flows.end())
        return std::nullopt;
    Flow flow = std::move(*found);
    flows.erase(found);
    return flow;
}

}  // namespace brannoc
