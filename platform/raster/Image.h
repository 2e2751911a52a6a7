#pragma once

#include <vector>

#include "platform/raster/Color.h"
#include "platform/raster/Raster.h"

namespace platform {

/// A flat block of pixels, row after row. It starts transparent, and may have no pixels at all.
class Image {
public:
    Image() = default;
    Image(int width, int height)
        : _area{0, 0, width, height}, _pixels(static_cast<std::size_t>(width) * height) {}

    bool empty() const { return _pixels.empty(); }
    const PixelRect& area() const { return _area; }

    Raster<Pixel> raster() { return {_pixels.data(), _area.width(), _area}; }
    Raster<const Pixel> raster() const { return {_pixels.data(), _area.width(), _area}; }

private:
    PixelRect _area{0, 0, 0, 0};
    std::vector<Pixel> _pixels;
};

}  // namespace platform
