#pragma once

#include <chrono>
#include <random>
#include <utility>

#include "platform/device/Runtime.h"

inline platform::RandomSource seededRandom(unsigned seed) {
    return [generator = std::mt19937(seed)]() mutable {
        return static_cast<double>(generator()) * 0x1p-32;
    };
}

/// A runtime whose clock stands still until the test moves it.
class FakeRuntime : public platform::Runtime {
public:
    explicit FakeRuntime(platform::World world = {.random = seededRandom(1)})
        : Runtime(withClock(std::move(world), this)) {}

    /// Lets time pass as the event loop would, waking for each timer.
    void wait(std::chrono::milliseconds time) {
        const platform::Instant end = _now + time;
        while (timers().nextDue() && *timers().nextDue() <= end) {
            _now = *timers().nextDue();
            timers().tick(_now);
        }
        _now = end;
    }

    /// Lets time pass all at once, as when the process is held up.
    void jump(std::chrono::milliseconds time) {
        _now += time;
        timers().tick(_now);
    }

private:
    static platform::World withClock(platform::World world, const FakeRuntime* runtime) {
        world.clock = [runtime] { return runtime->_now; };
        return world;
    }

    platform::Instant _now;
};
