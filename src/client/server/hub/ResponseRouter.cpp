/*
 * Takes each message from the client through fixed stages: check its shape, note it for
 * diagnostics, ask the arrival gate, run the route, close the request's timing. Rejections are
 * themselves a route, registered in the constructor, so they pass the same stages and then a gate
 * of their own. Handlers report through HubDiagnostics and may throw InvalidAnswer to give up on
 * an answer.
 */
#include "client/server/hub/ResponseRouter.h"

#include "client/server/hub/HubDiagnostics.h"
#include "client/server/model/InvalidAnswer.h"
#include "client/telemetry/TelemetryManager.h"
#include "platform/core/CurrentException.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/ClientNotices.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Routing.h"
#include "protocol/Telemetry.h"

namespace brannoc {

ResponseRouter& ResponseRouter::instance() {
    return service<ResponseRouter>();
}

ResponseRouter::ResponseRouter() {
    listenToClient(notice::RESPONSE, &ResponseRouter::onExtensionMessage);
    add(CMD_REQUEST_REJECTED, [this](const TypedObject& params) { onRequestRejected(params); });
}

void ResponseRouter::add(std::string_view response, Route handler) {
    // emplace leaves an existing route in place, so the first one stays registered when the second
    // throws.
    if (!_routes.emplace(response, std::move(handler)).second)
        throw std::logic_error(concat("Two routes for ", response));
}

StringArray ResponseRouter::responses() const {
    StringArray names;
    for (const auto& [name, route] : _routes)
        names.push_back(name);
    return names;
}

void ResponseRouter::onExtensionMessage(const notice::Response& response) {
    HubDiagnostics& diagnostics = HubDiagnostics::instance();
    const auto& [name, params] = response;
    if (name.empty())
        return diagnostics.logMissingExtensionParams("unknown", {"cmd"}, params ? &*params : nullptr);
    if (!params)
        return diagnostics.logMissingExtensionParams(name, {"params"});
    // Returns before beginResponse, so these acknowledgements neither replace the last response in
    // error reports nor reach the gate.
    if (name == CMD_TELEMETRY_BATCH)
        return TelemetryManager::instance().acknowledge(readTelemetryBatchAnswerParams(*params));

    // Must precede the route, since it clears the invalid mark that the route's checks may set.
    diagnostics.beginResponse(name, *params);
    if (!hook::RESPONSE_ARRIVING.admits(hub(), {name, *params}))
        return;
    if (const auto found = _routes.find(name); found != _routes.end()) {
        try {
            found->second(*params);
        } catch (const InvalidAnswer& refusal) {
            printLine("Answer refused:", name);
            return publish(hook::ANSWER_REFUSED, {name, refusal.what(), describeCurrentException()});
        }
    } else {
        printLine("Undefined command:", name);
    }
    closeTimedRequest(*params);
}

void ResponseRouter::closeTimedRequest(const TypedObject& params) const {
    // The reader's verdict outweighs the server's: success with an invalid payload ends as failure
    // with invalid_payload, while a plain server failure carries an empty code.
    const bool invalid = HubDiagnostics::instance().isResponseInvalid();
    const AnswerEnd end = readAnswerEnd(params);
    const bool failed = invalid || !end.success;
    TelemetryManager::instance().requestEnd(end.telemetryRequestId, failed ? "failure" : "success",
                                            invalid ? "invalid_payload" : "", end.serverMs);
}

void ResponseRouter::onRequestRejected(const TypedObject& params) {
    const RequestRefusal refusal = readRequestRefusal(params);
    if (!hook::REJECTION_ARRIVING.admits(hub(), refusal))
        return;

    // The hook's payload holds views and a reference into this object, so it has to live until the
    // dispatches are done.
    const RequestRejection rejection{refusal.request, refusal.reason, refusal.roomName,
                                     readBattleAccessRefusal(params)};
    recordRequestRejection(rejection.request, rejection.reason);
    publish(hook::REQUEST_REFUSED, {rejection.request, rejection.reason, rejection.battleAccess});
    publish(REQUEST_REJECTED, rejection);
}

}  // namespace brannoc
