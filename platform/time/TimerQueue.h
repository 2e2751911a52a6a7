#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/time/Instant.h"

namespace platform {

/// The running timers. Whoever runs the event loop calls `tick` when `nextDue` has come.
class TimerQueue {
public:
    /// Does nothing if the timer is in the queue already.
    void add(EventDispatcher& timer, Instant now, std::chrono::milliseconds delay);
    void remove(const EventDispatcher& timer);

    std::optional<Instant> nextDue() const;

    /// Ticks each timer that is due, earliest first. However late it is, a timer ticks once.
    void tick(Instant now);

private:
    struct Entry {
        EventDispatcher* timer;
        std::chrono::milliseconds delay;
        Instant due;
    };

    void schedule(const Entry& entry);

    std::vector<Entry> _entries;  // by due time, then by age
};

}  // namespace platform
