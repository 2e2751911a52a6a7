#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

/// Truncates toward zero and wraps modulo 2^32. Not-a-number and the infinities give 0.
inline std::int32_t toInt32(double value) {
    if (std::abs(value) < 0x1p31) return static_cast<std::int32_t>(value);
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, 0x1p32)));
}

}  // namespace platform
