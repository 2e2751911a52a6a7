#pragma once

#include <chrono>

#include "platform/events/EventDispatcher.h"
#include "platform/time/TimerEvent.h"

namespace platform {

class Runtime;

/// Once started, raises `TimerEvent::TIMER` after every delay until it is reset or destroyed.
/// The delay must be positive, and the timer must not outlive the runtime it was made in.
class Timer : public EventDispatcher {
public:
    explicit Timer(std::chrono::milliseconds delay);
    ~Timer() override;

    /// Does nothing to a timer that is running.
    void start();

    /// Stops the timer, so that the next `start` waits a full delay.
    void reset();

private:
    Runtime& _runtime;
    std::chrono::milliseconds _delay;
};

}  // namespace platform
