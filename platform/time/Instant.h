#pragma once

#include <chrono>

namespace platform {

/// A reading of a clock that never runs backward.
using Instant = std::chrono::steady_clock::time_point;

}  // namespace platform
