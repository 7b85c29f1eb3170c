/*
 * Keeps at most one runtime per thread in a thread-local pointer, which the constructor sets, the
 * destructor clears and the free functions at the end go through. Services are made on first
 * request and recorded twice: by tag for lookup, and in order of completion for teardown. The
 * destructor shuts the loop down first, then destroys the services from last to first while the
 * runtime can still be reached.
 */
#include "platform/core/Runtime.h"

#include "platform/core/Files.h"
#include "platform/core/Object.h"

#include <stdexcept>
#include <unordered_map>

namespace brannoc {
namespace {

thread_local Runtime* currentRuntime = nullptr;

}  // namespace

struct Runtime::Services {
    /// A null entry is a service whose constructor is running.
    std::unordered_map<const void*, void*> byTag;
    // Owns the services; `byTag` holds only bare pointers to them.
    std::vector<std::pair<const void*, std::shared_ptr<void>>> inOrder;
};

Runtime::Runtime(DeviceFacts device, const Clock& clock, std::uint64_t randomSeed)
    : _device(std::move(device)),
      _clock(clock),
      _random(randomSeed),
      _loop(clock),
      _services(std::make_unique<Services>()) {
    // A throw from here skips the destructor, so the earlier runtime stays current.
    if (currentRuntime) {
        throw std::logic_error("This thread has a runtime already");
    }
    currentRuntime = this;
}

Runtime::~Runtime() {
    _loop.shutDown();
    Object::collectUnreferenced();
    while (!_services->inOrder.empty()) {
        auto [tag, instance] = std::move(_services->inOrder.back());
        _services->inOrder.pop_back();
        // The tag goes before the instance, so a destructor that asks for its own service gets a
        // new one, not the dying one. The new one joins `inOrder`, and the loop goes on until that
        // is empty.
        _services->byTag.erase(tag);
        instance.reset();
        Object::collectUnreferenced();
    }
    // Cleared last, as the destructors of services may still call `current()`.
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime) {
        throw std::logic_error("This thread has no runtime");
    }
    return *currentRuntime;
}

bool Runtime::exists() {
    return currentRuntime != nullptr;
}

std::string Runtime::dataPath(std::string_view relative) const {
    return joinPath(_device.dataFolder, relative);
}

std::string Runtime::configPath(std::string_view relative) const {
    return joinPath(_device.configFolder.empty() ? _device.dataFolder : _device.configFolder, relative);
}

std::string Runtime::cachePath(std::string_view relative) const {
    return joinPath(_device.cacheFolder.empty() ? _device.dataFolder : _device.cacheFolder, relative);
}

std::string Runtime::packagePath(std::string_view relative) const {
    return joinPath(_device.packageFolder, relative);
}

void Runtime::setActive(bool active) {
    if (std::exchange(_active, active) != active) {
        _loop.runProtected([&] { dispatch(active ? ACTIVATE : DEACTIVATE); });
    }
}

void Runtime::requestExit(int status) {
    // The flag is set before the event, so a listener that requests an exit again changes nothing.
    if (!std::exchange(_exitRequested, true)) {
        _exitStatus = status;
        _loop.runProtected([&] { dispatch(EXITING); });
    }
}

void* Runtime::findOrMakeService(const void* tag, ServiceFactory factory) {
    if (const auto [entry, added] = _services->byTag.try_emplace(tag); !added) {
        if (!entry->second) {
            throw std::logic_error("A service was asked for while it was being constructed");
        }
        return entry->second;
    }
    try {
        std::shared_ptr<void> instance = factory();
        _services->inOrder.emplace_back(tag, instance);
        // Looked up afresh, because the factory may have made other services and a rehash
        // invalidates iterators. Those were completed first, so they are destroyed after this one.
        return _services->byTag[tag] = instance.get();
    } catch (...) {
        // A null entry left behind would make each later request throw as if construction were
        // still running.
        _services->byTag.erase(tag);
        throw;
    }
}

Loop& loop() {
    return Runtime::current().loop();
}

const DeviceFacts& device() {
    return Runtime::current().device();
}

std::int64_t uptimeMs() {
    return static_cast<std::int64_t>(Runtime::current().clock().uptimeMs());
}

std::int64_t wallMs() {
    return Runtime::current().clock().wallMs();
}

double randomUnit() {
    return Runtime::current().random().unit();
}

}  // namespace brannoc
