#include "platform/host/extensions/ServiceStandIns.h"

#include "platform/core/Json.h"
#include "platform/host/ExtensionHost.h"

#include <set>

namespace brannoc {
namespace {

/// Answers true to each of its functions.
class Accepting : public ExtensionContext {
public:
    explicit Accepting(std::set<std::string> functions) : _functions(std::move(functions)) {}

protected:
    Value invoke(const ExtensionCall& call) override {
        if (!_functions.contains(call.function)) {
            throw ExtensionError("Unknown function: " + call.function);
        }
        return true;
    }

    /// The request id is a call's last argument.
    void succeed(std::string code, const ExtensionCall& call, const Value& data) {
        postStatus(std::move(code), toJson(Value::object({{"success", true},
                                                          {"operation", call.function},
                                                          {"requestId", call.arguments.back()},
                                                          {"data", data}})));
    }

private:
    std::set<std::string> _functions;
};

class AppAnalytics final : public Accepting {
public:
    AppAnalytics() : Accepting({"activate", "reportAppOpen", "requestDeferredDeeplink"}) {}

private:
    Value invoke(const ExtensionCall& call) override {
        if (call.function == "requestDeferredDeeplink") {
            succeed("deferredDeeplink", call, Value::object({{"deeplink", ""}}));
        }
        return call.function == "getLibraryVersion" ? Value("local") : Accepting::invoke(call);
    }
};

class Attribution final : public Accepting {
public:
    Attribution() : Accepting({"initialize", "startTracking", "trackEvent", "trackScreen"}) {}

private:
    Value invoke(const ExtensionCall& call) override {
        Value accepted = Accepting::invoke(call);
        const bool initializes = call.function == "initialize";
        if (initializes) {
            _store = parseJson(call.arguments.at(2).asText())["storeName"].asText();
        }
        succeed(initializes ? "initialized" : "result", call,
                Value::object({{"sdkInitialized", !_store.empty()}, {"sdkEnabled", true}, {"store", _store}}));
        return accepted;
    }

    std::string _store;
};

class StoreReview final : public Accepting {
public:
    StoreReview() : Accepting({"init", "bump"}) {}

private:
    Value invoke(const ExtensionCall& call) override {
        constexpr int CAPABILITIES = 2;
        if (call.function == "bump") {
            postStatus("REVIEW_RESULT", "completed");
        }
        return call.function == "capabilities" ? Value(CAPABILITIES) : Accepting::invoke(call);
    }
};

/// There is no share sheet and no other application, so the game falls back on the clipboard and the browser.
class Sharing final : public ExtensionContext {
    Value invoke(const ExtensionCall&) override { return false; }
};

std::unique_ptr<ExtensionContext> accepting(std::set<std::string> functions) {
    return std::make_unique<Accepting>(std::move(functions));
}

}  // namespace

void installServiceStandIns(ExtensionHost& host) {
    host.install("com.hadrel.ext.appmetrica", std::make_unique<AppAnalytics>());
    host.install("com.hadrel.ext.firebase", accepting({"init", "logEvent", "setUserId", "setAnalyticsCollectionEnabled",
                                                       "setDefaultEventParameters"}));
    host.install("com.hadrel.ext.wisetrack", std::make_unique<Attribution>());
    host.install("com.hadrel.ext.notifs",
                 accepting({"init", "schedule", "cancel", "areNotificationsEnabled", "requestPermission"}));
    host.install("com.hadrel.ext.review", std::make_unique<StoreReview>());
    host.install("com.hadrel.ext.share", std::make_unique<Sharing>());
    host.install("com.nimbre.ext.vibrate", accepting({"vibrate"}));
}

}  // namespace brannoc
