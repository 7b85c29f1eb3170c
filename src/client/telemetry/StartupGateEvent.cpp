/*
 * Turns a start gate's outcome into its telemetry document, with the result spelled as a
 * lower-case word.
 */
#include "client/telemetry/StartupGateEvent.h"

namespace brannoc {
namespace {

const char* nameOf(GateResult result) {
    switch (result) {
        case GateResult::Allowed: return "allowed";
        case GateResult::Blocked: return "blocked";
        case GateResult::Timeout: return "timeout";
        case GateResult::Failure: return "failure";
    }
    // Only a value outside the cases above gets here, so a new result needs its own case or is
    // reported as an empty string.
    return "";
}

}  // namespace

Value StartupGateEvent::document() const {
    return Value::object({{"gate", gate},
                          {"phase", phase},
                          {"result", nameOf(result)},
                          {"reason_code", reasonCode},
                          {"error_code", errorCode}});
}

}  // namespace brannoc
