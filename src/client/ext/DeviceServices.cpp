/*
 * Passes small requests to native extensions and, through `ask`, reduces each answer to a bool,
 * with false for a null context. Only the review flow keeps state between calls: `bump` asks
 * nothing until `initialize` has succeeded. Exceptions from a call are not caught here.
 */
#include "client/ext/DeviceServices.h"

#include "client/ext/NativeExtension.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/ExtensionHost.h"

namespace brannoc {
namespace {

struct ReviewState {
    bool initialized = false;
};

bool ask(ExtensionContext* context, std::string_view function, std::vector<Value> arguments = {}) {
    return context && context->call(function, std::move(arguments)).asBool();
}

ExtensionContext* shareContext() {
    // This test minds the case of "Android", unlike the one inside `androidExtension`, so sharing
    // needs that exact spelling.
    return contains(device().manufacturer, "Android") ? androidExtension(Share::EXTENSION_ID) : nullptr;
}

}  // namespace

bool Review::initialize(std::string_view store, std::string_view packageId) {
    // Without the extension nothing was asked, and the last answer stands.
    ExtensionContext* const context = ExtensionHost::instance().context(EXTENSION_ID);
    if (!context)
        return false;
    // Stores the answer as well as returning it, so a later refusal turns `bump` off again. If the
    // call throws, the former answer stays.
    return service<ReviewState>().initialized = ask(context, "init", {store, packageId});
}

bool Review::bump() {
    return service<ReviewState>().initialized && ask(ExtensionHost::instance().context(EXTENSION_ID), "bump");
}

bool Share::isSupported() {
    return ask(shareContext(), "isSupported");
}

bool Share::shareText(std::string_view text, const std::optional<std::string>& subject) {
    return ask(shareContext(), "shareText", {text, subject ? Value(*subject) : nullptr});
}

bool Share::openUrlInApp(std::string_view url, std::string_view packageName) {
    return ask(shareContext(), "openUrlInApp", {url, packageName});
}

void Vibrate::vibrate(int milliseconds) {
    ask(androidExtension(EXT_ID), "vibrate", {milliseconds});
}

}  // namespace brannoc
