/*
 * Builds the client error's document and, from a finished document, the key by which equal errors
 * are recognized. Both use the member names below, so writer and reader change together.
 */
#include "client/telemetry/ClientErrorEvent.h"

#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr char SUBSYSTEM[] = "subsystem";
constexpr char OPERATION[] = "operation";
constexpr char ERROR_CODE[] = "error_code";
constexpr char SEVERITY[] = "severity";
constexpr char RECOVERABLE[] = "recoverable";

}  // namespace

Value ClientErrorEvent::document() const {
    return Value::object({{SUBSYSTEM, subsystem},
                          {OPERATION, operation},
                          {ERROR_CODE, errorCode},
                          {SEVERITY, severity},
                          {RECOVERABLE, recoverable}});
}

std::string clientErrorKind(const Value& document) {
    // Part "shop" with code "E1" and no operation gives "shop:E1:-".
    return concat(document[SUBSYSTEM].textOr("-"), ":", document[ERROR_CODE].textOr("-"), ":",
                  document[OPERATION].textOr("-"));
}

}  // namespace brannoc
