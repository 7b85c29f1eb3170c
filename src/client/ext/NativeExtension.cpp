/*
 * Gives the wrappers their Android extension on first need, along with shared helpers for checking
 * arguments and reading statuses.
 */
#include "client/ext/NativeExtension.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/ExtensionHost.h"

namespace brannoc {

ExtensionContext* androidExtension(std::string_view id) {
    return contains(toLower(device().manufacturer), "android") ? ExtensionHost::instance().context(id) : nullptr;
}

ExtensionContext* NativeExtension::context() {
    // A found context is kept, so the listener is added only once. A miss is not remembered: the
    // next call looks again.
    if (!_context && (_context = androidExtension(_id))) {
        listen(*_context, EXTENSION_STATUS, &NativeExtension::onStatus);
    }
    return _context;
}

Value NativeExtension::call(std::string_view function, std::vector<Value> arguments) {
    // `context()` must run first, as it is what fills `_context`.
    return context() ? _context->call(function, std::move(arguments)) : Value();
}

Value NativeExtension::failedPayload(std::string_view member, Value detail) {
    return Value::object({{"schemaVersion", 1}, {"success", false}}).set(member, std::move(detail));
}

std::string statusText(const Value& member) {
    return member.isText() ? member.asText() : "";
}

void requireArgument(bool condition, const std::string& message) {
    if (!condition) {
        throw std::invalid_argument(message);
    }
}

}  // namespace brannoc
