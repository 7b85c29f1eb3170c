/*
 * Finds the listeners for a raised event and calls them in turn, on one dispatcher or along its
 * chain of parents. `deliver` is the common path of dispatching and bubbling, and `callListeners`
 * serves one dispatcher of the chain. Handlers may subscribe, cancel or destroy dispatchers
 * meanwhile, so the loops run over copies taken beforehand.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/Listener.h"

#include <algorithm>
#include <utility>

namespace brannoc {

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    removeListeners();
}

void EventDispatcher::deliver(EventKey key, void* payload, bool bubbles) {
    Event event(key, this);
    if (!bubbles) {
        callListeners(event, payload);
        return;
    }
    // The chain is fixed before the first handler runs, with a life token for each link, so that a
    // link destroyed by a handler is passed over.
    std::vector<std::pair<EventDispatcher*, LifeToken>> chain;
    for (EventDispatcher* link = this; link; link = link->eventParent()) {
        chain.emplace_back(link, link->lifeToken());
    }
    for (const auto& [link, alive] : chain) {
        if (*alive && !event._stopped) {
            link->callListeners(event, payload);
        }
    }
}

void EventDispatcher::callListeners(Event& event, void* payload) {
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& listener : _listeners) {
        if (listener->active() && listener->key == event._key) {
            snapshot.push_back(listener);
        }
    }
    event._currentTarget = this;
    // A listener may destroy this dispatcher: from here on, only the snapshot is touched.
    for (const auto& listener : snapshot) {
        if (listener->active()) {
            listener->call(payload, event);
        }
    }
}

bool EventDispatcher::hasListeners(EventKey key) const {
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [&](const auto& listener) { return listener->active() && listener->key == key; });
}

void EventDispatcher::removeListeners(EventKey key) {
    // The copy keeps the loop valid even if cancelling changes the list.
    for (const auto& listener : std::vector(_listeners)) {
        if (listener->key == key) {
            listener->cancel();
        }
    }
}

void EventDispatcher::removeListeners() {
    for (const auto& listener : std::exchange(_listeners, {})) {
        listener->cancel();
    }
}

}  // namespace brannoc
