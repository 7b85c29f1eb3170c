#pragma once

#include "platform/core/Owner.h"

namespace brannoc {

/// One subscription, shared between its owner and its source. Internal to the core.
class Listener final : public Binding {
public:
    Listener(const Owner& listeningOwner, EventKey eventKey, Owner::MethodId methodId, EventCallback callback)
        : owner(&listeningOwner), key(eventKey), method(methodId), _callback(std::move(callback)) {}

    void call(void* payload, Event& event) {
        const Running running(*this);
        _callback(payload, event);
    }

    const Owner* const owner;
    const EventKey key;
    const Owner::MethodId method;

private:
    void releaseCallback() override { _callback = nullptr; }

    EventCallback _callback;
};

}  // namespace brannoc
