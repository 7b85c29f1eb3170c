/*
 * Keeps the last response and the last join in memory and turns protocol failures into telemetry
 * events, log lines and records for the server. The router calls beginResponse before a route
 * runs, the route's checks may then mark that response invalid, and the router reads the mark when
 * it closes the request's timing. The mark thus belongs to one response at a time, while the set
 * of reported gaps is never cleared here.
 */
#include "client/server/hub/HubDiagnostics.h"

#include "client/server/hub/RecordTraffic.h"
#include "client/server/model/InvalidAnswer.h"
#include "client/telemetry/ClientErrorEvent.h"
#include "client/telemetry/RequestFailureEvent.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/util/ClientErrorDiagnostics.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Battle.h"

namespace brannoc {
namespace {

// Bounds what one response adds to error reports: of 40 keys, the first 25 are kept.
constexpr std::size_t REMEMBERED_KEYS = 25;

StringArray keysOf(const TypedObject* params) {
    return params ? params->keys() : StringArray();
}

// Reports show null where no text was noted, whereas times never noted stay 0.
Value textOrNull(const std::string& text) {
    return text.empty() ? Value(nullptr) : Value(text);
}

}  // namespace

bool isBattleControlRequest(std::string_view request) {
    return request == REQ_BATTLE_WEAPON_SELECT || request == REQ_BATTLE_MOVEMENT_SAMPLE ||
           request == REQ_BATTLE_CONTROL;
}

// Refused battle controls become a client issue, everything else a request failure event. An empty
// reason is replaced by a default that depends on the branch: request_rejected for a control,
// server_rejected otherwise.
void recordRequestRejection(std::string_view request, std::string_view reason) {
    TelemetryManager& telemetry = TelemetryManager::instance();
    if (isBattleControlRequest(request)) {
        telemetry.clientIssue(ClientIssue::ControlRejected, IssueStatus::Observed,
                              reason.empty() ? "request_rejected" : reason);
    } else {
        telemetry.emit(REQUEST_FAILURE_EVENT,
                       RequestFailureEvent{.operation = "server_rejection",
                                           .result = "rejected",
                                           .reasonCode = std::string(reason.empty() ? "server_rejected" : reason)}
                           .document());
    }
}

HubDiagnostics& HubDiagnostics::instance() {
    return service<HubDiagnostics>();
}

Value HubDiagnostics::errorContext() const {
    const JoinRecord& join = _lastJoin;
    return Value::object({{"lastServerCmd", textOrNull(_lastResponse.name)},
                          {"lastServerCmdAtMs", _lastResponse.atMs},
                          {"lastServerCmdKeys", _lastResponse.keys},
                          {"lastServerCmdRoom", textOrNull(_lastResponse.room)},
                          {"lastJoinRoomName", textOrNull(join.roomName)},
                          {"lastJoinAttemptAtMs", join.attemptAtMs},
                          {"lastJoinResult", textOrNull(join.result)},
                          {"lastJoinResultAtMs", join.resultAtMs}});
}

// The previous result stays until noteJoinResult replaces it, so while an answer is awaited the
// report pairs the new room with the older join's outcome; comparing the two times tells them
// apart.
void HubDiagnostics::noteJoinAttempt(std::string roomName) {
    _lastJoin.roomName = std::move(roomName);
    _lastJoin.attemptAtMs = wallMs();
}

void HubDiagnostics::noteJoinResult(std::string result) {
    _lastJoin.result = std::move(result);
    _lastJoin.resultAtMs = wallMs();
}

void HubDiagnostics::beginResponse(std::string_view name, const TypedObject& params) {
    // Cleared for each response, or one bad payload would make the following ones count as
    // failures.
    _responseInvalid = false;
    _lastResponse = {std::string(name), wallMs(), params.keys(), Hub::lastJoinedRoom()};
    if (_lastResponse.keys.size() > REMEMBERED_KEYS)
        _lastResponse.keys.resize(REMEMBERED_KEYS);
    ClientErrorDiagnostics::command(name, _lastResponse.keys);
}

void HubDiagnostics::logMissingExtensionParams(std::string_view response, const std::vector<std::string>& missing,
                                               const TypedObject* params, Severity severity) {
    // Set before the check for repeats, so a response whose gap was reported earlier still counts
    // as invalid.
    if (severity == Severity::Error)
        _responseInvalid = true;
    const std::string names = join(missing, ",");
    // The key is the name and the missing keys in their given order, such as "x|a,b". Severity is
    // not part of it, so an error after a warning for the same gap sends no second report.
    if (!_reported.insert(concat(response, "|", names)).second)
        return;

    const char* const level = severity == Severity::Error ? "error" : "warning";
    TelemetryManager::instance().emit(CLIENT_ERROR_EVENT, ClientErrorEvent{.subsystem = "protocol",
                                                                           .operation = std::string(response),
                                                                           .errorCode = "missing_response_fields",
                                                                           .severity = level}
                                                              .document());
    printLine("Missing extension params:", response, "missing:", names, "keys:", keysOf(params));
    // The last member is named after the level, giving error: missing_params or warning:
    // missing_params.
    if (Hub::isLoggedIn()) {
        RecordTraffic::instance().requestRecordEvent(
            level, Value::object(
                       {{"cmd", response}, {"missing", missing}, {"keys", keysOf(params)}, {level, "missing_params"}}));
    }
}

void HubDiagnostics::logServerEventIssue(std::string_view scene, std::string_view handler, std::string_view detail,
                                         const Value& extra) const {
    Value record =
        Value::object({{"error", "server_event_ignored"}, {"handler", handler}, {"detail", detail}, {"scene", scene}});
    // The members of extra are set last, after the context's.
    for (const Value& part : {errorContext(), extra}) {
        for (const auto& [key, value] : part.members())
            record.set(key, value);
    }
    RecordTraffic::instance().requestRecordEvent("error", record);
}

void HubDiagnostics::failBattleData(std::string_view response, std::string_view detail,
                                    const TypedObject* params) const {
    // Both reports go out before the throw, which ResponseRouter catches to publish ANSWER_REFUSED
    // when the call comes from a route.
    TelemetryManager::instance().battleStage("initial_payload", "failure", "invalid_payload");
    RecordTraffic::instance().requestRecordEvent(
        "error",
        Value::object(
            {{"error", "battle_data_invalid"}, {"cmd", response}, {"detail", detail}, {"keys", keysOf(params)}}));
    throw InvalidAnswer(concat("Battle data invalid (", response, "): ", detail));
}

}  // namespace brannoc
