/*
 * Asks the extension for an id and treats a missing extension like an answer that is no text: both
 * give nothing.
 */
#include "client/ext/DeviceIdentity.h"

#include "platform/host/ExtensionHost.h"

namespace brannoc::DeviceIdentity {

std::optional<std::string> getRecoveryId() {
    ExtensionContext* const context = ExtensionHost::instance().context("com.hadrel.ext.deviceidentity");
    const Value answer = context ? context->call("getRecoveryId") : Value();
    return answer.isText() ? answer.optionalText() : std::nullopt;
}

}  // namespace brannoc::DeviceIdentity
