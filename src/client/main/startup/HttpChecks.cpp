/*
 * Reads start-up addresses from the build configuration and asks them yes-or-no questions by HTTP.
 * Each question is one fetch under the caller's owner, its result reduced to a bool.
 */
#include "client/main/startup/HttpChecks.h"

#include "client/config/BuildConfig.h"
#include "client/config/ServerTargetResolver.h"
#include "client/log/GameLog.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/Fetch.h"

namespace brannoc {
namespace {

// The clock in the query makes the address differ from call to call, so that a cache does not
// answer with an old result: at clock 5, "f" becomes "f?t=5" and "f?x=1" becomes "f?x=1&t=5".
HttpRequest uncachedRequest(const std::string& url, int timeoutMs) {
    return {.url = concat(url, contains(url, "?") ? "&" : "?", "t=", wallMs()), .timeoutMs = timeoutMs};
}

}  // namespace

std::string serverTargetUrl(std::string_view key) {
    const std::string url = BuildConfig::target(ServerTargetResolver::resolve().target)[key].asText();
    return url == "null" ? "" : url;
}

BindingHandle UrlReachabilityProbe::load(Owner& owner, const std::string& url, std::function<void(bool)> answer) {
    return fetch(owner, uncachedRequest(url, CONNECTION_STATUS_PROBE_TIMEOUT_MS),
                 [answer = std::move(answer)](const HttpResult& result) { answer(result.ok()); });
}

BindingHandle MaintenanceFlagLoader::load(Owner& owner, const std::string& url, std::function<void(bool)> answer) {
    const auto onDone = [answer = std::move(answer)](const HttpResult& result) {
        if (result.error == HttpError::Timeout) {
            GameLog::print("Maintenance flag load timed out after", MAINTENANCE_FLAG_TIMEOUT_MS, "ms");
        } else if (!result.ok()) {
            GameLog::print("Maintenance flag load failed:", result.errorText.empty() ? "unknown" : result.errorText);
        }
        // " TRUE" with a line break after it counts as up; "yes", "0" or an empty body does not.
        const std::string flag = toLower(trim(result.body));
        answer(result.ok() && (flag == "1" || flag == "true"));
    };
    return fetch(owner, uncachedRequest(url, MAINTENANCE_FLAG_TIMEOUT_MS), onDone);
}

}  // namespace brannoc
