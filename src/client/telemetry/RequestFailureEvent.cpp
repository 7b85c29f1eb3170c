/*
 * Turns a failed request into its telemetry document. An empty reason code goes through
 * `unlessEmpty`, so that it counts as not set, like the absent optionals.
 */
#include "client/telemetry/RequestFailureEvent.h"

#include "client/telemetry/TelemetryRecord.h"

namespace brannoc {

Value RequestFailureEvent::document() const {
    return Value::object({{"request_id", requestId},
                          {"operation", operation},
                          {"result", result},
                          {"reason_code", unlessEmpty(reasonCode)},
                          {"duration_ms", durationMs},
                          {"deadline_ms", deadlineMs}});
}

}  // namespace brannoc
