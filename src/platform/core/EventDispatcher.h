#pragma once

#include "platform/core/Owner.h"

namespace brannoc {

class Listener;

/// Raises typed events: synchronously, in subscription order, over a snapshot of the listeners.
///
/// A listener removed meanwhile is skipped, and the dispatcher itself may be destroyed by one of them. All listeners
/// see the same payload object, so one may amend it for the next. What a listener throws reaches the caller.
class EventDispatcher : public Owner {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    template <class Payload>
    void dispatch(const EventType<Payload>& type, std::type_identity_t<Payload> payload) {
        deliver(type.key(), &payload, false);
    }
    void dispatch(const EventType<>& type) { dispatch(type, {}); }

    /// Raises the event here and then on each ancestor, as they stood when it was raised.
    template <class Payload>
    void bubble(const EventType<Payload>& type, std::type_identity_t<Payload> payload) {
        deliver(type.key(), &payload, true);
    }
    void bubble(const EventType<>& type) { bubble(type, {}); }

    template <class Payload>
    bool hasListeners(const EventType<Payload>& type) const {
        return hasListeners(type.key());
    }
    /// Ends everybody's listeners for one event, or for all.
    template <class Payload>
    void removeListeners(const EventType<Payload>& type) {
        removeListeners(type.key());
    }
    void removeListeners();

protected:
    /// Where events bubble to.
    virtual EventDispatcher* eventParent() const { return nullptr; }
    /// For dispatchers that keep a list of who wants an event, such as the per-frame one.
    virtual void onListenerAdded(EventKey /*key*/) {}
    /// Dispatches a payload that the caller keeps, and can read again afterwards.
    void deliver(EventKey key, void* payload, bool bubbles);

private:
    friend class Owner;

    bool hasListeners(EventKey key) const;
    void removeListeners(EventKey key);
    void callListeners(Event& event, void* payload);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace brannoc
