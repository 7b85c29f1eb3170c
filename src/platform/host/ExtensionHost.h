#pragma once

// The device's native extensions (identity, analytics, ads, reminders and the like), each reached by its id. On this
// host every one of them is a local stand-in, which contacts nobody and can be made to fail.

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

#include <map>
#include <stdexcept>

namespace brannoc {

struct ExtensionStatus {
    std::string code;
    std::string level;
};
/// Raised by an extension's context, never from within a call.
inline constexpr EventType<ExtensionStatus> EXTENSION_STATUS{"status"};

class ExtensionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ExtensionCall {
    std::string function;
    std::vector<Value> arguments;
};

/// The way into one extension. A stand-in derives from it and answers `invoke`.
class ExtensionContext : public EventDispatcher {
public:
    /// Calls a native function, and logs the call in "extensions/<id>.log". Throws ExtensionError when it fails.
    Value call(std::string_view function, std::vector<Value> arguments = {});
    /// Raises EXTENSION_STATUS on the loop's next turn.
    void postStatus(std::string code, std::string level);

    /// From now on the function gives this answer, or fails, without running; until `restore`.
    void forceAnswer(std::string_view function, Value answer);
    void forceFailure(std::string_view function);
    void restore(std::string_view function);
    /// The latest calls, oldest first.
    const std::vector<ExtensionCall>& calls() const { return _calls; }

protected:
    /// Throws ExtensionError for a function that the extension does not have.
    virtual Value invoke(const ExtensionCall& call) = 0;

private:
    friend class ExtensionHost;

    void record(const ExtensionCall& call);

    std::string _id;
    std::map<std::string, std::optional<Value>> _forced;  // no value: it fails
    std::vector<ExtensionCall> _calls;
};

class ExtensionHost {
public:
    static ExtensionHost& instance();
    ExtensionHost();

    /// Null when the device has no such extension. A context lives as long as the runtime.
    ExtensionContext* context(std::string_view id);
    /// Adds or replaces an extension, or takes it away with null. Call it before anything uses the extension.
    void install(std::string_view id, std::unique_ptr<ExtensionContext> context);

private:
    std::map<std::string, std::unique_ptr<ExtensionContext>, std::less<>> _contexts;
};

}  // namespace brannoc
