#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// Thrown for a bitmap that has no pixels, or too many to hold.
class SizeError : public std::runtime_error {
public:
    static void check(int width, int height) {
        if (width < 1 || height < 1 || width > LONGEST_SIDE || height > LONGEST_SIDE) {
            throw SizeError(width, height);
        }
    }

private:
    static constexpr int LONGEST_SIDE = 32767;

    SizeError(int width, int height)
        : std::runtime_error("a bitmap cannot measure " + std::to_string(width) + " x " +
                             std::to_string(height) + " pixels (each side takes 1 to " +
                             std::to_string(LONGEST_SIDE) + ")") {}
};

}  // namespace platform
