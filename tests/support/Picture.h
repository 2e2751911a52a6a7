#pragma once

#include <gtest/gtest.h>

#include "platform/raster/Image.h"

constexpr platform::Color BLACK = 0x000000;
constexpr platform::Color WHITE = 0xFFFFFF;
constexpr platform::Color ORANGE = 0xFF8F48;

/// A flat image for a test to look at.
class Picture : public platform::Image {
public:
    using Image::Image;

    platform::Color at(int x, int y) const { return *raster().at(x, y) & 0xFFFFFF; }

    /// The box around all pixels that are not `backdrop`.
    platform::PixelRect boxOfAllBut(platform::Color backdrop) const;

    /// Compares the colours where both pictures and `within` overlap; names the first difference.
    testing::AssertionResult equals(const Picture& other,
                                    platform::PixelRect within = {0, 0, 1 << 20, 1 << 20}) const;
};

namespace platform {
std::ostream& operator<<(std::ostream& out, const PixelRect& area);
}
