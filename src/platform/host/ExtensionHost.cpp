#include "platform/host/ExtensionHost.h"

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/extensions/AdStandIn.h"
#include "platform/host/extensions/DeviceIdentityStandIn.h"
#include "platform/host/extensions/ServiceStandIns.h"

namespace brannoc {
namespace {

constexpr std::size_t KEPT_CALLS = 256;

}  // namespace

Value ExtensionContext::call(std::string_view function, std::vector<Value> arguments) {
    const ExtensionCall request{std::string(function), std::move(arguments)};
    // Recording comes before the outcome is known, so forced and failing calls appear in the log
    // too.
    record(request);
    const auto forced = _forced.find(request.function);
    if (forced == _forced.end())
        return invoke(request);
    // An entry without a value means a forced failure; no entry at all means the function runs.
    if (!forced->second)
        throw ExtensionError(concat(_id, ": ", function, " failed"));
    return *forced->second;
}

void ExtensionContext::postStatus(std::string code, std::string level) {
    loop().post(*this, [this, status = ExtensionStatus{std::move(code), std::move(level)}] {
        dispatch(EXTENSION_STATUS, status);
    });
}

void ExtensionContext::forceAnswer(std::string_view function, Value answer) {
    _forced[std::string(function)] = std::make_optional(std::move(answer));
}

void ExtensionContext::forceFailure(std::string_view function) {
    // The subscript adds a missing entry, and an empty one is what marks the failure. Erasing it
    // would let the function run again.
    _forced[std::string(function)].reset();
}

void ExtensionContext::restore(std::string_view function) {
    _forced.erase(std::string(function));
}

void ExtensionContext::record(const ExtensionCall& call) {
    // Must be read before the call is added. The list never becomes empty again, so the old log is
    // removed just once per context.
    const bool firstOfThisRun = _calls.empty();
    // The 257th call pushes out the first. The file is not trimmed and keeps them all.
    if (_calls.size() == KEPT_CALLS)
        _calls.erase(_calls.begin());
    _calls.push_back(call);

    // Arguments stay out of the file: some are service keys.
    const std::string path = Runtime::current().dataPath(concat("extensions/", _id, ".log"));
    if (firstOfThisRun)
        removeFile(path);
    try {
        appendToFile(path, concat(wallMs(), " ", call.function, "\n"));
    } catch (const FileError&) {
        // A full disk must not fail the call itself.
    }
}

ExtensionHost& ExtensionHost::instance() {
    return service<ExtensionHost>();
}

ExtensionHost::ExtensionHost() {
    install(DeviceIdentityStandIn::ID, std::make_unique<DeviceIdentityStandIn>());
    install(AdStandIn::ID, std::make_unique<AdStandIn>());
    installServiceStandIns(*this);
}

ExtensionContext* ExtensionHost::context(std::string_view id) {
    const auto found = _contexts.find(id);
    // An id installed with null gives the same answer as an unknown one.
    return found == _contexts.end() ? nullptr : found->second.get();
}

void ExtensionHost::install(std::string_view id, std::unique_ptr<ExtensionContext> context) {
    // The id names the log file and appears in errors, so it has to be set before the first call.
    if (context)
        context->_id = id;
    _contexts[std::string(id)] = std::move(context);
}

}  // namespace brannoc
