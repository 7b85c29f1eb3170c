/*
 * Turns an uncaught error, or a hub answer refused with one, into a log line, a telemetry event
 * and, if the hub is connected and the error is new, a full report to the server. The constructor
 * subscribes the same method to both sources, and other code may call it directly. The report's
 * context, drawn from the platform, the scenes and the hub, is gathered only once the fingerprint
 * has passed the duplicate check.
 */
#include "client/main/ErrorReporter.h"

#include "client/lang/LanguageLoader.h"
#include "client/log/GameLog.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/HubHooks.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/telemetry/ClientErrorEvent.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/util/ClientErrorDiagnostics.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr std::size_t REMEMBERED_REPORTS = 64;
// Messages that differ only past this length give the same fingerprint and count as one error.
constexpr std::size_t FINGERPRINT_MESSAGE_LENGTH = 256;

void addSceneContext(Value& context, Root& root) {
    const SceneSwitcher::Change& change = root.scenes().lastChange();
    context.set("scene", root.scenes().currentSceneName())
        .set("lastSceneChangeName", change.name)
        .set("lastSceneChangeAtMs", change.atMs)
        .set("lastSceneChangeFrom", change.from);
    // The scenes may themselves be what failed, so an exception here is noted in the context and
    // the rest of the report still goes out.
    try {
        context.set("sceneLifecycle", root.getErrorDiagnosticContext());
    } catch (const std::exception&) {
        context.set("sceneLifecycle", Value::object({{"captureFailed", true}}));
    }
}

// Called only after report() has found the hub connected, which is why serverConnected is a
// constant.
Value describeContext() {
    Value context = Value::object({
        {"displayRunning", Root::instance() != nullptr},
        {"diagnostics", ClientErrorDiagnostics::snapshot()},
        {"serverConnected", true},
        // Exceptions carry no trace of their own, nor can the handler take one.
        {"handlerStack", nullptr},
        {"timestampMs", wallMs()},
        {"uptimeMs", uptimeMs()},
        {"appVersion", PlatformUtil::appVersion()},
        {"platform", PlatformUtil::platform()},
        {"isDebugger", PlatformUtil::isDebugger()},
        {"os", PlatformUtil::os()},
        {"language", LanguageLoader::instance().currentLanguageId()},
        {"deviceId", PlatformUtil::getDeviceId()},
        {"stage", Value::object({{"w", stage().screenWidth()},
                                 {"h", stage().screenHeight()},
                                 {"fsw", device().screenWidth},
                                 {"fsh", device().screenHeight}})},
    });
    // An error can come while there is no root: displayRunning is then false and the scene fields
    // are absent.
    if (Root* root = Root::instance()) {
        addSceneContext(context, *root);
    }
    return context.merge(HubDiagnostics::instance().errorContext());
}

}  // namespace

ErrorReporter::ErrorReporter() {
    listen(loop(), UNCAUGHT_ERROR, &ErrorReporter::report);
    listen(Hub::events(), hook::ANSWER_REFUSED, [this](const hook::Refusal& refusal) { report(refusal.error); });
}

void ErrorReporter::report(const UncaughtError& error) {
    GameLog::print("UNCAUGHT :::", error.type, error.message);
    const auto record = ClientErrorDiagnostics::capture(error, "Main.uncaughtErrorHandler");
    TelemetryManager::instance().emit(
        CLIENT_ERROR_EVENT,
        ClientErrorEvent{.subsystem = "runtime", .errorCode = concat(record.code), .recoverable = false}.document());

    // Type, code, message, the first line of the stack (which exceptions lack) and the last marked point.
    std::string fingerprint =
        concat(error.type, "#", record.code, "|", cutToLength(error.message, FINGERPRINT_MESSAGE_LENGTH), "||",
               record.point.value_or(""));
    // The telemetry event above goes out even for a repeat or while offline. An error met offline
    // is not remembered, so it can still be reported when it recurs after connecting.
    if (!Hub::isConnected() || std::find(_sent.begin(), _sent.end(), fingerprint) != _sent.end()) {
        return;
    }
    RecordTraffic::instance().requestRecordEvent(
        "error", ClientErrorDiagnostics::errorReport(error, describeContext(), &record));
    _sent.push_back(std::move(fingerprint));
    // The 65th fingerprint pushes out the first, whose error would be sent again if it came back.
    if (_sent.size() > REMEMBERED_REPORTS) {
        _sent.pop_front();
    }
}

}  // namespace brannoc
