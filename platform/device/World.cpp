/*
 * Makes random sources that each own a generator, seeded once from the system.
 */
#include "platform/device/World.h"

#include <random>

namespace platform {

RandomSource freshRandomSource() {
    std::random_device entropy;
    return [generator = std::mt19937(entropy())]() mutable {
        // The generator gives 0 to 2^32 - 1, so the largest result is 1 - 2^-32, just below 1.
        return static_cast<double>(generator()) * 0x1p-32;
    };
}

}  // namespace platform
