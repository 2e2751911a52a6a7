#pragma once

#include <variant>

#include "platform/raster/Color.h"
#include "platform/raster/Raster.h"

namespace platform {

/// One colour, let through as far as the coverage says.
struct Stencil {
    Color color;
    Raster<const Coverage> coverage;
};

/// Pixels scaled smoothly to fill another area than their own.
struct Stretched {
    Raster<const Pixel> pixels;
    PixelRect area;
};

/// What can be laid over pixels: a flat colour, a stencil, or other pixels.
using Paint = std::variant<Color, Stencil, Raster<const Pixel>, Stretched>;

/// Lays `paint` over `area` of `target` with normal alpha blending. Both must cover the area.
void composite(const Paint& paint, const Raster<Pixel>& target, const PixelRect& area);

}  // namespace platform
