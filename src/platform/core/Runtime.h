#pragma once

#include "platform/core/DeviceFacts.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"

#include <string_view>

namespace brannoc {

/// Raised by the runtime when the application comes to the foreground, and when it leaves it.
inline constexpr EventType<> ACTIVATE{"activate"};
inline constexpr EventType<> DEACTIVATE{"deactivate"};
/// Raised by the runtime with the arguments that the application was opened with, such as a deep link.
inline constexpr EventType<std::vector<std::string>> INVOKE{"invoke"};
/// Raised by the runtime once, before an orderly exit.
inline constexpr EventType<> EXITING{"exiting"};

/// One run of the application: its loop, device and single-instance services. A thread has one at a time.
///
/// No state outlives it, and its end saves nothing: destroying it and making another is a kill and a restart.
class Runtime final : public EventDispatcher {
public:
    Runtime(DeviceFacts device, const Clock& clock, std::uint64_t randomSeed);
    ~Runtime() override;

    /// Throws when the thread has no runtime.
    static Runtime& current();
    static bool exists();

    Loop& loop() { return _loop; }
    const Clock& clock() const { return _clock; }
    DeviceFacts& device() { return _device; }
    Random& random() { return _random; }

    std::string dataPath(std::string_view relative) const;
    /// In the folder of preferences, and in that of what can be downloaded again.
    std::string configPath(std::string_view relative) const;
    std::string cachePath(std::string_view relative) const;
    std::string packagePath(std::string_view relative) const;

    bool isActive() const { return _active; }
    void setActive(bool active);
    /// The first request's status is the application's.
    void requestExit(int status = 0);
    bool exitRequested() const { return _exitRequested; }
    int exitStatus() const { return _exitStatus; }

    using ServiceFactory = std::shared_ptr<void> (*)();
    /// The engine behind `service<T>()`.
    void* findOrMakeService(const void* tag, ServiceFactory factory);

private:
    struct Services;

    DeviceFacts _device;
    const Clock& _clock;
    Random _random;
    Loop _loop;
    std::unique_ptr<Services> _services;
    bool _active = true;
    bool _exitRequested = false;
    int _exitStatus = 0;
};

namespace detail {
template <class T>
inline constexpr char SERVICE_TAG = 0;
}

/// The runtime's one `T`, default-constructed on first use and destroyed with the runtime, last made first.
template <class T>
T& service() {
    const auto factory = [] { return std::shared_ptr<void>(new T); };
    return *static_cast<T*>(Runtime::current().findOrMakeService(&detail::SERVICE_TAG<T>, factory));
}

Loop& loop();
const DeviceFacts& device();
/// Whole milliseconds since the start.
std::int64_t uptimeMs();
/// Milliseconds since 1970, UTC.
std::int64_t wallMs();
/// Uniform in [0, 1), from the runtime's seeded source. Not for secrets.
double randomUnit();

}  // namespace brannoc
