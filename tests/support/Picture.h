#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/raster/Color.h"
#include "platform/raster/Raster.h"

constexpr platform::Color BLACK = 0x000000;
constexpr platform::Color WHITE = 0xFFFFFF;
constexpr platform::Color ORANGE = 0xFF8F48;

/// A flat image for a test to look at.
class Picture {
public:
    Picture(int width, int height)
        : _area{0, 0, width, height}, _pixels(static_cast<std::size_t>(width) * height) {}

    const platform::PixelRect& area() const { return _area; }
    platform::Raster<platform::Pixel> raster() { return {_pixels.data(), _area.width(), _area}; }

    platform::Color at(int x, int y) const { return _pixels.at(y * _area.width() + x) & 0xFFFFFF; }

    /// The box around all pixels that are not `backdrop`.
    platform::PixelRect boxOfAllBut(platform::Color backdrop) const;

    /// Compares the colours where both pictures and `within` overlap; names the first difference.
    testing::AssertionResult equals(const Picture& other,
                                    platform::PixelRect within = {0, 0, 1 << 20, 1 << 20}) const;

private:
    platform::PixelRect _area;
    std::vector<platform::Pixel> _pixels;
};

namespace platform {
std::ostream& operator<<(std::ostream& out, const PixelRect& area);
}
