#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/raster/TiledSurface.h"

namespace platform {

class Bitmap;

/// A buffer of 0xAARRGGBB pixels that takes memory only where it is not transparent.
class BitmapData {
public:
    /// Throws `SizeError` if a side is below 1 or too long.
    BitmapData(int width, int height, bool transparent, std::uint32_t fill);
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return _surface.clip().width(); }
    int height() const { return _surface.clip().height(); }

    /// Blends what `source` shows over the pixels, placed by `matrix` alone. The source must not
    /// show this very buffer.
    void draw(const DisplayObject& source, const Matrix& matrix = {}) {
        source.render(_surface, matrix);
    }

    /// Replaces the pixels of `rectangle`.
    void fillRect(const Rectangle& rectangle, std::uint32_t argb);

    /// Transparent pixels are not stored: they all read as the latest transparent fill.
    std::uint32_t getPixel32(int x, int y) const;

private:
    friend class Bitmap;

    TiledSurface _surface;
    bool _transparent;
    std::uint32_t _blank = 0;
    std::vector<Bitmap*> _viewers;
};

}  // namespace platform
