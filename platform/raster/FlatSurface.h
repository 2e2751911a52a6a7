#pragma once

#include "platform/raster/Surface.h"

namespace platform {

/// A surface over a piece of someone else's pixels, such as the window's.
class FlatSurface final : public Surface {
public:
    FlatSurface(const Raster<Pixel>& pixels, const PixelRect& piece)
        : Surface(piece.clipped(pixels.area)), _pixels(pixels) {}

    void blend(const Paint& paint, const PixelRect& area) override {
        const PixelRect visible = area.clipped(clip());
        if (!visible.empty()) composite(paint, _pixels, visible);
    }

private:
    Raster<Pixel> _pixels;
};

}  // namespace platform
