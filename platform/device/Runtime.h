#pragma once

#include "platform/device/MultitouchInputMode.h"
#include "platform/device/NativeApplication.h"
#include "platform/device/World.h"
#include "platform/time/TimerQueue.h"

namespace platform {

/// The services that code reaches without being handed them, such as timers and `Math::random`.
/// A runtime is the current one from its construction to its destruction, so make it first.
class Runtime {
public:
    explicit Runtime(World world = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Throws `std::logic_error` if there is none.
    static Runtime& current();

    const World& world() const { return _world; }
    Instant now() const { return _world.clock(); }
    TimerQueue& timers() { return _timers; }
    NativeApplication& application() { return _application; }

    MultitouchInputMode inputMode = MultitouchInputMode::NONE;

private:
    World _world;
    TimerQueue _timers;
    NativeApplication _application;
    Runtime* _previous;
};

}  // namespace platform
