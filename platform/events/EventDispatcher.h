#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basics/WeakRef.h"
#include "platform/events/Event.h"

namespace platform {

/// Delivers events to listeners, which are methods of other objects. Every registration is weak:
/// it lapses with its owner and keeps nothing alive, so listeners never need removing.
class EventDispatcher : public Watchable {
public:
    template <class Owner, class EventClass>
    void addEventListener(std::string_view type, Owner* owner,
                          void (Owner::*method)(const EventClass&)) {
        const auto call = [owner, method](const Event& event) {
            (owner->*method)(dynamic_cast<const EventClass&>(event));
        };
        _listeners.push_back({std::string(type), WeakRef<Watchable>(*owner), method, call});
    }

    template <class Method>
    void removeEventListener(std::string_view type, const Watchable* owner, Method method) {
        std::erase_if(_listeners, [&](const Listener& listener) {
            const auto* registered = std::any_cast<Method>(&listener.method);
            return listener.type == type && listener.owner.get() == owner && registered &&
                   *registered == method;
        });
    }

    /// Calls this object's listeners and, if the event bubbles, those of each container above it.
    /// Listeners may move or destroy any object; the event ends when its target is destroyed.
    void dispatchEvent(Event&& event);

    /// This object and those that a bubbling event passes after it, in that order.
    std::vector<WeakRef<EventDispatcher>> bubblingPath();

protected:
    virtual EventDispatcher* bubblesTo() const { return nullptr; }

private:
    struct Listener {
        std::string type;
        WeakRef<Watchable> owner;
        std::any method;
        std::function<void(const Event&)> call;
    };

    std::vector<Listener> listenersFor(std::string_view type) const;

    std::vector<Listener> _listeners;
};

}  // namespace platform
