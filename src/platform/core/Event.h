#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

namespace brannoc {

class EventDispatcher;

/// What identifies an event at run time: the one constant that declares it. Two constants are two events, even of
/// one name; the name and the payload type come along for logs and for dispatchers that raise events by name.
struct EventKey {
    std::string_view name;
    const void* payloadTag = nullptr;
    const void* constant = nullptr;

    bool operator==(const EventKey& other) const { return constant == other.constant; }
};

struct NoPayload {};

namespace detail {
template <class Payload>
inline constexpr char PAYLOAD_TAG = 0;
}

/// A named event and its one payload type: `inline constexpr EventType<DeckUpdate> DECKS_CHANGED{"DECKS_CHANGED"};`
///
/// The constant is the event, so it cannot be copied, and one in a header is `inline` (or a static member) so that
/// every file sees the same one. Keep several by pointer or reference.
template <class Payload = NoPayload>
struct EventType {
    constexpr explicit EventType(std::string_view eventName) : name(eventName) {}
    EventType(const EventType&) = delete;
    EventType& operator=(const EventType&) = delete;

    std::string_view name;

    EventKey key() const { return {name, &detail::PAYLOAD_TAG<Payload>, this}; }
};

/// The tag of a payload type, to tell an `EventKey`'s payload apart without knowing its event.
template <class Payload>
constexpr const void* payloadTagOf() {
    return &detail::PAYLOAD_TAG<Payload>;
}

/// An event on its way through the listeners. A handler takes it as its last parameter if it needs it.
class Event {
public:
    std::string_view name() const { return _key.name; }
    /// Who raised the event.
    EventDispatcher* target() const { return _target; }
    /// Whose listeners are being called: an ancestor of the target while the event bubbles.
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// The remaining listeners of the current target still run; its ancestors hear nothing.
    void stopPropagation() { _stopped = true; }

private:
    friend class EventDispatcher;
    Event(EventKey key, EventDispatcher* target) : _key(key), _target(target) {}

    EventKey _key;
    EventDispatcher* _target;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopped = false;
};

using EventCallback = std::function<void(void* payload, Event& event)>;

namespace detail {

/// Calls a handler with as much as it asks for: nothing, the payload, the event, or both.
template <class Payload, class Handler, class... Self>
void callHandler(Handler& handler, Payload& payload, Event& event, Self... self) {
    if constexpr (std::is_invocable_v<Handler&, Self...>) {
        std::invoke(handler, self...);
    } else if constexpr (std::is_invocable_v<Handler&, Self..., Payload&>) {
        std::invoke(handler, self..., payload);
    } else if constexpr (std::is_invocable_v<Handler&, Self..., Event&>) {
        std::invoke(handler, self..., event);
    } else {
        static_assert(std::is_invocable_v<Handler&, Self..., Payload&, Event&>,
                      "a handler takes (), (Payload&), (Event&) or (Payload&, Event&)");
        std::invoke(handler, self..., payload, event);
    }
}

}  // namespace detail

/// Raised by anything that asks its owner to close it.
inline constexpr EventType<> CLOSE{"close"};
/// Raised by anything that has played or loaded to its end.
inline constexpr EventType<> COMPLETE{"complete"};
/// Raised by anything whose value or selection changed.
inline constexpr EventType<> CHANGE{"change"};

}  // namespace brannoc
