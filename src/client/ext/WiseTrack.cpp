/*
 * Checks the arguments of an attribution call, packs its structured ones into JSON text and passes
 * them to the native extension through `call`, whose result is read as a bool. The checks run
 * first, so an argument that fails one never reaches the extension. Answers arrive apart from the
 * call, in `onStatus`, which parses the status text, reads it into a `WiseTrackAnswer` and
 * dispatches that as one of three events. An answer has a `requestId` of its own, so a listener
 * can compare it with the one given to the call.
 */
#include "client/ext/WiseTrack.h"

#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/ExtensionHost.h"

#include <cmath>

namespace brannoc {
namespace {
namespace WiseTrackValidation {

constexpr std::size_t MAX_TEXT_LENGTH = 100;

void nonBlank(const std::string& value, std::string_view label) {
    requireArgument(!trim(value).empty(), concat(label, " must not be blank."));
}

// Both bounds are inclusive and count UTF-16 units, not bytes: a Persian letter takes two bytes in
// UTF-8 but counts as one, while an emoji beyond the basic plane counts as two.
void text(const std::string& value, std::string_view label, std::size_t minimum, std::size_t maximum) {
    const std::size_t length = utf16Length(value);
    requireArgument(length >= minimum && length <= maximum,
                    concat(label, " must contain ", minimum, " to ", maximum, " characters."));
}

// An empty name fails the length check and gets the message about the range. A name of three
// spaces passes that check, so the blank test has to follow.
void name(const std::string& value) {
    text(value, "name", 1, WiseTrack::MAX_NAME_LENGTH);
    nonBlank(value, "name");
}

void requestId(const std::string& value) {
    text(value, "requestId", 0, MAX_TEXT_LENGTH);
}

// Absent or null params are accepted, and the loop then counts on `members()` yielding nothing for
// them. Inside an object the values must be scalars: a null, an array or a nested object is
// neither text nor number, reaches the last branch and throws there.
void params(const Value& object) {
    requireArgument(!object.hasValue() || object.isObject(), "params must be an object of scalar values.");
    for (const auto& [key, value] : object.members()) {
        text(key, "Parameter key", 1, WiseTrack::MAX_NAME_LENGTH);
        if (value.isText()) {
            text(value.asText(), "Parameter value", 0, MAX_TEXT_LENGTH);
        } else if (value.isNumber()) {
            // JSON has no notation for NaN or infinity, so such a number could not be written into
            // the request.
            requireArgument(std::isfinite(value.asNumber()), "Numeric parameters must be finite.");
        } else {
            requireArgument(value.isBool(), "Parameters must be strings, numbers, or booleans.");
        }
    }
}

}  // namespace WiseTrackValidation

namespace check = WiseTrackValidation;

}  // namespace

// The checks run in order and the first that fails decides the message. Texts are compared
// exactly, so "debug" is refused where "DEBUG" passes. A waiting time of 0 is accepted.
Value WiseTrackOptions::toObject() const {
    requireArgument(storeName == CAFEBAZAAR || storeName == MYKET, "storeName must be cafebazaar or myket.");
    requireArgument(environment == SANDBOX || environment == PRODUCTION, "environment must be sandbox or production.");
    requireArgument(trackingWaitingTime >= 0, "trackingWaitingTime must be nonnegative.");
    requireArgument(logLevel == "DEBUG" || logLevel == "INFO" || logLevel == "WARNING" || logLevel == "ERROR",
                    "Unsupported logLevel.");
    requireArgument(!agentDiagnostics || environment == SANDBOX, "agentDiagnostics requires sandbox.");
    return Value::object({{"environment", environment},
                          {"storeName", storeName},
                          {"startTrackerAutomatically", startTrackerAutomatically},
                          {"trackingWaitingTime", trackingWaitingTime},
                          {"logLevel", logLevel},
                          {"agentDiagnostics", agentDiagnostics},
                          {"defaultTracker", defaultTracker}});
}

// `success`, `operation` and `requestId` sit at the top of the payload, the service's state one
// level down under "data". `onStatus` also passes a payload that failed to parse, so each read
// here must tolerate missing members.
WiseTrackAnswer WiseTrackAnswer::read(const Value& payload) {
    const Value& state = payload["data"];
    return {.success = payload["success"].isTrue(),
            .operation = statusText(payload["operation"]),
            .requestId = statusText(payload["requestId"]),
            .sdkInitialized = state["sdkInitialized"].isTrue(),
            .sdkEnabled = state["sdkEnabled"].isTrue(),
            .store = statusText(state["store"])};
}

WiseTrack& WiseTrack::instance() {
    return service<WiseTrack>();
}

bool WiseTrack::initialize(const std::string& appToken, const std::string& clientSecret,
                           const WiseTrackOptions& options, const std::string& requestId) {
    check::nonBlank(appToken, "appToken");
    check::nonBlank(clientSecret, "clientSecret");
    check::requestId(requestId);
    // `toObject()` validates the options while the argument list is being built, so bad options
    // throw before `call` is entered. The extension gets the arguments by position, which makes
    // their order part of the contract.
    return call("initialize", {appToken, clientSecret, toJson(options.toObject()), requestId}).asBool();
}

bool WiseTrack::startTracking(const std::string& requestId) {
    check::requestId(requestId);
    return call("startTracking", {requestId}).asBool();
}

bool WiseTrack::trackEvent(const std::string& name, const Value& params, const std::string& requestId) {
    check::name(name);
    check::params(params);
    check::requestId(requestId);
    // Name and params travel together in one JSON text, while the request id stays a separate
    // argument beside it.
    return call("trackEvent", {toJson(Value::object({{"name", name}, {"params", params}})), requestId}).asBool();
}

bool WiseTrack::trackScreen(const std::string& name, const std::string& displayName, const Value& params,
                            const std::string& requestId) {
    check::name(name);
    // Unlike the name, which needs 1 to 50 characters, the display name may be empty and may run
    // to 100.
    check::text(displayName, "displayName", 0, check::MAX_TEXT_LENGTH);
    check::params(params);
    check::requestId(requestId);
    const Value screen = Value::object({{"name", name}, {"displayName", displayName}, {"params", params}});
    return call("trackScreen", {toJson(screen), requestId}).asBool();
}

void WiseTrack::onStatus(const ExtensionStatus& status) {
    using namespace WiseTrackEvent;
    // A status that cannot be read is a failure that names no call, whatever its code.
    const Value payload = tryParseJson(status.level);
    const auto& type = payload.isAbsent()             ? ERROR
                       : status.code == "initialized" ? INITIALIZED
                       : status.code == "result"      ? RESULT
                                                      : ERROR;
    // The event is chosen by the status code alone, and a code other than the two known ones
    // becomes ERROR. A RESULT can therefore carry `success` false, and listeners have to look at
    // that field.
    dispatch(type, WiseTrackAnswer::read(payload));
}

}  // namespace brannoc
