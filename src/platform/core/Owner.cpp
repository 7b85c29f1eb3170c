/*
 * Ties listeners, timers and other bindings to an owner so that they end with it. A listener is
 * shared by two lists, its source's and its owner's; cancelling leaves it in place, and `append`
 * sweeps ended entries out later. Once `_ended` is set, `subscribe` refuses and `own` cancels
 * whatever it is given.
 */
#include "platform/core/Owner.h"

#include "platform/core/Listener.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <utility>

namespace brannoc {
namespace {

/// Sweeps out ended bindings whenever the list would otherwise grow, which keeps adding cheap.
template <class T>
void append(std::vector<std::shared_ptr<T>>& bindings, std::shared_ptr<T> binding) {
    // After a sweep there are at least as many free slots as live entries. With 8 slots and 3
    // live, the capacity stays 8; with 6 live, it grows to 12.
    if (bindings.size() == bindings.capacity()) {
        std::erase_if(bindings, [](const auto& entry) { return !entry->active(); });
        bindings.reserve(bindings.size() * 2);
    }
    bindings.push_back(std::move(binding));
}

}  // namespace

Owner::Owner() = default;

Owner::~Owner() {
    endLife();
}

Subscription Owner::subscribe(EventDispatcher& source, EventKey key, MethodId method, EventCallback callback) {
    if (_ended || source.hasEnded()) {
        return {};
    }
    // Lambdas arrive with an empty id and are never matched, so each adds a listener of its own.
    if (method != MethodId{}) {
        for (const auto& listener : source._listeners) {
            if (listener->active() && listener->owner == this && listener->method == method && listener->key == key) {
                return Subscription(listener);
            }
        }
    }
    auto listener = std::make_shared<Listener>(*this, key, method, std::move(callback));
    append(source._listeners, listener);
    source.onListenerAdded(key);
    return own(std::move(listener));
}

void Owner::unsubscribe(const EventDispatcher& source, EventKey key, MethodId method) {
    // Loops over a copy, which stays valid even if cancelling changes the source's list. An empty
    // `method` matches every listener for the key.
    for (const auto& listener : std::vector(source._listeners)) {
        if (listener->owner == this && listener->key == key && (method == MethodId{} || listener->method == method)) {
            listener->cancel();
        }
    }
}

void Owner::unlisten(const EventDispatcher& source) {
    for (const auto& listener : std::vector(source._listeners)) {
        if (listener->owner == this) {
            listener->cancel();
        }
    }
}

Timer Owner::after(double milliseconds, std::function<void()> callback) {
    return loop().schedule(*this, milliseconds, 0, std::move(callback));
}

Timer Owner::every(double milliseconds, std::function<void()> callback) {
    // `after` passes 0 here for no repeat, so the interval is kept at 1 or more.
    return loop().schedule(*this, milliseconds, std::max(1.0, milliseconds), std::move(callback));
}

Timer Owner::delayCall(double seconds, std::function<void()> callback, std::function<void()> onPurged) {
    return loop().animations().delayCall(*this, seconds, std::move(callback), std::move(onPurged));
}

BindingHandle Owner::own(std::shared_ptr<Binding> binding) {
    BindingHandle handle(binding);
    if (_ended) {
        binding->cancel();
    } else {
        append(_bindings, std::move(binding));
    }
    return handle;
}

void Owner::cancelAll() {
    // The list is emptied first, so a binding added during the loop lands in the new list and is
    // not cancelled.
    for (const auto& binding : std::exchange(_bindings, {})) {
        binding->cancel();
    }
}

LifeToken Owner::lifeToken() const {
    if (!_life) {
        // Made on first request; if the owner has already ended, it starts out false.
        _life = std::make_shared<bool>(!_ended);
    }
    return _life;
}

void Owner::endLife() {
    // Set before cancelling, so that nothing new can attach meanwhile.
    _ended = true;
    if (_life) {
        *_life = false;
    }
    cancelAll();
}

}  // namespace brannoc
