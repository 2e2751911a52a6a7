#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/Grid.h"
#include "platform/raster/Paint.h"
#include "platform/raster/Stamp.h"

namespace platform {

/// One grid cell of a bitmap, in the bitmap's coordinates; every `piece` must lie inside it.
///
/// As long as all its paint has one colour, as in a stroke, it can hold that colour and one byte of
/// coverage for each pixel: a quarter of the memory, and of the work for a dab.
class Tile {
public:
    explicit Tile(grid::Cell cell) : _area(cell.area()) {}

    /// Outside this the tile is transparent.
    const PixelRect& painted() const { return _painted; }

    /// What the tile shows. Valid until the tile changes.
    Paint paint() const;

    /// 0xAARRGGBB, not premultiplied; 0 where the tile is transparent.
    std::uint32_t argbAt(PixelPoint point) const;

    void press(const Stamp& stamp, PixelPoint at, Color color, const PixelRect& piece);
    void blend(const Paint& paint, const PixelRect& piece);
    void fill(Pixel pixel, const PixelRect& piece);

private:
    void beginWith(Color color);

    /// Gives up the one-colour form, if the tile still has it.
    Raster<Pixel> pixels();

    template <class Sample>
    Raster<Sample> rasterOf(Sample* samples) const {
        return {samples, grid::CELL_SIDE, _area};
    }

    PixelRect _area;
    PixelRect _painted;
    Color _color = 0;
    std::vector<Coverage> _coverage;  // in use while there are no `_pixels`
    std::vector<Pixel> _pixels;
};

}  // namespace platform
