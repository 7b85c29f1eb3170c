#pragma once

#include "platform/core/Binding.h"
#include "platform/core/Event.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace brannoc {

/// Reads true for as long as its owner lives.
using LifeToken = std::shared_ptr<const bool>;

/// The holder of listeners, timers and callbacks. They all end with it, so capturing `this` in them is always safe.
///
/// Derive from it, or keep one as a member for a group of subscriptions that end together (`cancelAll`).
class Owner {
public:
    Owner();
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Listens with a method of this object or a lambda, taking (), (Payload&), (Event&) or (Payload&, Event&).
    /// Adding the same method to the same event of the same source twice does nothing.
    template <class Payload, class Handler>
    Subscription listen(EventDispatcher& source, const EventType<Payload>& type, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return subscribe(source, type.key(), identify(handler),
                             [self = as(handler), handler](void* payload, Event& event) {
                                 detail::callHandler(handler, *static_cast<Payload*>(payload), event, self);
                             });
        } else {
            return subscribe(source, type.key(), {},
                             [handler = std::move(handler)](void* payload, Event& event) mutable {
                                 detail::callHandler(handler, *static_cast<Payload*>(payload), event);
                             });
        }
    }

    /// The same with a lambda that runs for the next such event only.
    template <class Payload, class Handler>
    Subscription listenOnce(EventDispatcher& source, const EventType<Payload>& type, Handler handler) {
        const auto subscription = std::make_shared<Subscription>();
        return *subscription = listen(source, type, [subscription, handler](Payload& payload, Event& event) mutable {
            subscription->cancel();
            detail::callHandler(handler, payload, event);
        });
    }

    /// Ends this owner's listeners for one event of a source.
    template <class Payload>
    void unlisten(const EventDispatcher& source, const EventType<Payload>& type) {
        unsubscribe(source, type.key(), {});
    }
    template <class Payload, class Method>
    void unlisten(const EventDispatcher& source, const EventType<Payload>& type, Method method) {
        unsubscribe(source, type.key(), identify(method));
    }
    /// Ends all of this owner's listeners on a source.
    void unlisten(const EventDispatcher& source);

    /// Loop timers: they keep running through scene changes and in the background.
    Timer after(double milliseconds, std::function<void()> callback);
    Timer every(double milliseconds, std::function<void()> callback);

    /// A call on the animation clock: it waits in the background and is dropped with the scene. 0 is the next frame.
    /// `onPurged` runs instead when a scene change drops it.
    Timer delayCall(double seconds, std::function<void()> callback, std::function<void()> onPurged = {});

    /// Wraps a callback that is handed to someone else, so that it does nothing once this owner has ended.
    template <class Callback>
    auto guarded(Callback callback) const {
        return [life = lifeToken(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (*life) {
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

    /// Ties any other binding to this owner.
    BindingHandle own(std::shared_ptr<Binding> binding);
    /// Ends every listener, timer and delayed call of this owner, which can go on to make new ones.
    void cancelAll();

    LifeToken lifeToken() const;
    bool hasEnded() const { return _ended; }

    using MethodId = std::array<std::uintptr_t, 2>;

protected:
    /// Cancels everything for good and empties every weak handle to this object.
    void endLife();

private:
    template <class Method>
    static MethodId identify(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodId));
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof method);
        return id;
    }
    template <class Signature, class Class>
    Class* as(Signature Class::*) {
        static_assert(std::is_base_of_v<Owner, Class>, "listen with a method of the owner itself");
        return (Class*)this;  // the one cast that also passes through a private base
    }

    Subscription subscribe(EventDispatcher& source, EventKey key, MethodId method, EventCallback callback);
    void unsubscribe(const EventDispatcher& source, EventKey key, MethodId method);

    std::vector<std::shared_ptr<Binding>> _bindings;
    mutable std::shared_ptr<bool> _life;
    bool _ended = false;
};

}  // namespace brannoc
