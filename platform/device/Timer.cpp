/*
 * Puts timers into the queue of the runtime they were made in, even if another has become current
 * since.
 */
#include "platform/device/Timer.h"

#include "platform/device/Runtime.h"

namespace platform {

Timer::Timer(std::chrono::milliseconds delay) : _runtime(Runtime::current()), _delay(delay) {}

Timer::~Timer() {
    // A destroyed timer must not stay in the queue.
    reset();
}

void Timer::start() {
    _runtime.timers().add(*this, _runtime.now(), _delay);
}

void Timer::reset() {
    _runtime.timers().remove(*this);
}

}  // namespace platform
