#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/device/Camera.h"
#include "platform/device/DeviceFacts.h"
#include "platform/time/Instant.h"

namespace platform {

/// Gives a value in [0, 1) at each call.
using RandomSource = std::function<double()>;

/// A random source that is seeded differently each time.
RandomSource freshRandomSource();

/// All that the program learns from outside. Tests replace whichever members they need to.
struct World {
    std::function<Instant()> clock = [] { return std::chrono::steady_clock::now(); };
    RandomSource random = freshRandomSource();
    DeviceFacts device;
    std::shared_ptr<Camera> camera;  // null where there is none
};

}  // namespace platform
