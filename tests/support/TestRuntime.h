#pragma once

#include "platform/core/Runtime.h"
#include "platform/core/TemporaryFolder.h"

#include <optional>

namespace brannoc {

/// A runtime in virtual time, on an empty data folder and the built package. An uncaught error that the test has not
/// taken fails it. Use it as a local, a member, or a second base of a fixture.
class TestRuntime {
public:
    explicit TestRuntime(DeviceFacts facts = {});
    ~TestRuntime();

    Runtime& runtime() { return *_runtime; }
    VirtualClock& clock() { return _clock; }
    const std::string& dataFolder() const { return _folder.path(); }

    void tick(int turns = 1);
    void advance(double milliseconds);
    /// Kills the application, flushing nothing, and starts it again on the same data.
    void restart();
    /// The messages of the errors that nothing caught, since the last call.
    std::vector<std::string> takeUncaughtErrors();

private:
    TemporaryFolder _folder;
    DeviceFacts _facts;
    VirtualClock _clock;
    std::vector<std::string> _errors;
    Owner _subscriptions;
    std::optional<Runtime> _runtime;
};

}  // namespace brannoc
