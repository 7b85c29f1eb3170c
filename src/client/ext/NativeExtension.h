#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

namespace brannoc {

class ExtensionContext;
struct ExtensionStatus;

/// The context of an Android-only extension; null on any other device, and when it is not installed.
ExtensionContext* androidExtension(std::string_view id);

/// The base of the wrappers that turn an Android extension's status events into events of their own.
/// Without the extension every call answers nothing.
class NativeExtension : public EventDispatcher {
public:
    bool isSupported() { return context() != nullptr; }

protected:
    explicit NativeExtension(std::string_view id) : _id(id) {}

    Value call(std::string_view function, std::vector<Value> arguments = {});
    virtual void onStatus(const ExtensionStatus& status) = 0;

    /// The envelope of a status whose text could not be read.
    static Value failedPayload(std::string_view member, Value detail);

private:
    ExtensionContext* context();

    std::string_view _id;
    ExtensionContext* _context = nullptr;
};

/// A status's member if it is a text; "" for anything else.
std::string statusText(const Value& member);

/// Throws std::invalid_argument with the message unless the condition holds.
void requireArgument(bool condition, const std::string& message);

}  // namespace brannoc
