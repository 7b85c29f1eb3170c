/*
 * Sends each analytics call straight to the native extension, whose context is looked up anew
 * every time. It keeps no state and listens for no statuses, and since a missing extension throws,
 * callers must be ready to catch.
 */
#include "client/ext/FirebaseAnalytics.h"

#include "platform/core/Json.h"
#include "platform/host/ExtensionHost.h"

namespace brannoc::FirebaseAnalytics {
namespace {

ExtensionContext& context() {
    if (ExtensionContext* found = ExtensionHost::instance().context(EXTENSION_ID)) {
        return *found;
    }
    throw ExtensionError("The Firebase extension is not installed");
}

Value jsonOrNull(const Value& params) {
    // Parameters travel as JSON text, but missing ones go as a real null, not as the text "null".
    return params.hasValue() ? Value(toJson(params)) : nullptr;
}

}  // namespace

bool init(const std::optional<std::string>& optionsJson) {
    return context().call("init", {optionsJson ? Value(*optionsJson) : nullptr}).asBool();
}

void logEvent(std::string_view name, const Value& params) {
    context().call("logEvent", {name, jsonOrNull(params)});
}

void setUserId(std::string_view id) {
    context().call("setUserId", {id});
}

void setAnalyticsCollectionEnabled(bool enabled) {
    context().call("setAnalyticsCollectionEnabled", {enabled});
}

void setDefaultEventParameters(const Value& params) {
    context().call("setDefaultEventParameters", {jsonOrNull(params)});
}

}  // namespace brannoc::FirebaseAnalytics
