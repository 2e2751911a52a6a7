#pragma once

#include <cmath>

namespace platform::Math {

/// Rounds halves up, negative ones too.
inline double round(double value) {
    return std::floor(value + 0.5);
}

/// A value in [0, 1) from the current runtime's random source.
double random();

}  // namespace platform::Math
