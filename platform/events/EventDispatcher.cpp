/*
 * Delivers an event along a path of weak references, fixed before the first listener runs, and
 * checks before each call that target and listener still exist.
 */
#include "platform/events/EventDispatcher.h"

namespace platform {

void EventDispatcher::dispatchEvent(Event&& event) {
    event._target = this;
    const WeakRef<EventDispatcher> target(*this);
    // A listener may move its target to another container, so the path is fixed first.
    const auto path = event.bubbles() ? bubblingPath() : std::vector{target};
    for (const auto& stop : path) {
        // An object on the path may have been destroyed by an earlier listener.
        if (!stop.get()) continue;
        // The loop runs over a copy, so listeners can add or remove registrations meanwhile; one
        // removed here during the loop is still called.
        for (const Listener& listener : stop.get()->listenersFor(event.type())) {
            if (!target.get()) return;
            if (listener.owner.get()) listener.call(event);
        }
    }
}

std::vector<WeakRef<EventDispatcher>> EventDispatcher::bubblingPath() {
    std::vector<WeakRef<EventDispatcher>> path;
    for (EventDispatcher* stop = this; stop; stop = stop->bubblesTo()) path.emplace_back(*stop);
    return path;
}

std::vector<EventDispatcher::Listener> EventDispatcher::listenersFor(std::string_view type) const {
    std::vector<Listener> matching;
    for (const Listener& listener : _listeners) {
        if (listener.type == type) matching.push_back(listener);
    }
    return matching;
}

}  // namespace platform
