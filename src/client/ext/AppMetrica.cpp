/*
 * Forwards analytics calls to the native extension and turns its statuses into typed events.
 * Requests go out through the base class's `call`; statuses come back to `onStatus`, which parses
 * the text, picks the event by the code and dispatches it. The base starts listening when the
 * extension is first looked up, so no event arrives before a call or `isSupported()`.
 */
#include "client/ext/AppMetrica.h"

#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/ExtensionHost.h"

namespace brannoc {

Value AppMetricaOptions::toObject() const {
    requireArgument(sessionTimeout >= 10, "sessionTimeout must be at least 10 seconds.");
    return Value::object({{"dataSendingEnabled", dataSendingEnabled},
                          {"advertisingIdentifiersTrackingEnabled", advertisingIdentifiersTrackingEnabled},
                          {"appOpenTrackingEnabled", appOpenTrackingEnabled},
                          {"crashReportingEnabled", crashReportingEnabled},
                          {"sessionTimeout", sessionTimeout},
                          {"logsEnabled", logsEnabled},
                          {"handleFirstActivationAsUpdate", handleFirstActivationAsUpdate}});
}

AppMetricaNews AppMetricaNews::read(Value payload) {
    AppMetricaNews news{.success = payload["success"].isTrue(), .deeplink = payload["data"]["deeplink"].asText()};
    // Moved only now, since both fields above are read from the payload first.
    news.document = std::move(payload);
    return news;
}

AppMetrica& AppMetrica::instance() {
    return service<AppMetrica>();
}

std::string AppMetrica::libraryVersion() {
    return call("getLibraryVersion").asText();
}

bool AppMetrica::activate(const std::string& apiKey, const AppMetricaOptions& options) {
    requireArgument(!trim(apiKey).empty(), "AppMetrica API key must not be empty.");
    // The options are converted only when the extension is there, so a `sessionTimeout` of 9
    // throws on a supported device and gives plain false elsewhere. A blank key throws on both.
    return isSupported() && call("activate", {apiKey, toJson(options.toObject())}).asBool();
}

void AppMetrica::reportAppOpen(const std::string& deeplink) {
    requireArgument(!deeplink.empty(), "deeplink must not be empty.");
    call("reportAppOpen", {deeplink});
}

void AppMetrica::requestDeferredDeeplink(const std::string& requestId) {
    call("requestDeferredDeeplink", {requestId});
}

void AppMetrica::onStatus(const ExtensionStatus& status) {
    using namespace AppMetricaEvent;
    Value payload = status.level.empty() ? Value::object() : tryParseJson(status.level);
    // A code that is not listed becomes ERROR.
    const auto& type = status.code == "activated"          ? ACTIVATED
                       : status.code == "deferredDeeplink" ? DEFERRED_DEEPLINK
                       : status.code == "startupParams"    ? STARTUP_PARAMS
                                                           : ERROR;
    // An unreadable text changes the payload, not the event: "activated" with broken JSON still
    // raises ACTIVATED, with `success` false and the text under "raw".
    dispatch(type, AppMetricaNews::read(payload.isAbsent() ? failedPayload("raw", status.level) : std::move(payload)));
}

}  // namespace brannoc
