/*
 * Keeps the timers sorted by due time, so the front entry answers both `nextDue` and whether
 * `tick` has work left.
 */
#include "platform/time/TimerQueue.h"

#include <algorithm>

#include "platform/time/TimerEvent.h"

namespace platform {

void TimerQueue::add(EventDispatcher& timer, Instant now, std::chrono::milliseconds delay) {
    if (std::ranges::count(_entries, &timer, &Entry::timer) > 0) return;
    schedule({&timer, delay, now + delay});
}

void TimerQueue::remove(const EventDispatcher& timer) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.timer == &timer; });
}

std::optional<Instant> TimerQueue::nextDue() const {
    if (_entries.empty()) return std::nullopt;
    return _entries.front().due;
}

void TimerQueue::tick(Instant now) {
    // A listener may destroy any timer, so the queue is read afresh after each tick.
    while (!_entries.empty() && _entries.front().due <= now) {
        Entry entry = _entries.front();
        _entries.erase(_entries.begin());
        // Due at 100 with a delay of 30, and now 175: 75 / 30 gives 2 whole delays, plus 1, so it
        // is next due at 190, on its old beat and after `now`.
        entry.due += ((now - entry.due) / entry.delay + 1) * entry.delay;
        // Back in the queue before its listeners run, so that they can remove it.
        schedule(entry);
        entry.timer->dispatchEvent(TimerEvent());
    }
}

void TimerQueue::schedule(const Entry& entry) {
    _entries.insert(std::ranges::upper_bound(_entries, entry.due, {}, &Entry::due), entry);
}

}  // namespace platform
