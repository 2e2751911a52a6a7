#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/raster/Surface.h"
#include "platform/raster/Tile.h"

namespace platform {

/// A surface that costs what was painted on it: it starts transparent and without memory, and a
/// tile comes into being when it is first drawn on.
class TiledSurface final : public Surface {
public:
    using AreaListener = std::function<void(const PixelRect&)>;

    /// `changed` hears of every area that is written to. Throws `SizeError` for a bad size.
    TiledSurface(int width, int height, AreaListener changed);

    void blend(const Paint& paint, const PixelRect& area) override;
    void press(const Stamp& stamp, PixelPoint at, Color color) override;

    /// Replaces the pixels of `area`. Transparent ones free the tiles that they leave empty.
    void fill(Pixel pixel, const PixelRect& area);

    /// 0xAARRGGBB, not premultiplied; 0 where nothing is painted.
    std::uint32_t argbAt(PixelPoint point) const;

    /// Lays this surface, shifted by `at`, over another one.
    void showOn(Surface& other, PixelPoint at) const;

    /// Names areas that together hold all that is painted.
    void forEachPaintedArea(const AreaListener& visit) const;

private:
    template <class Edit>
    void edit(const PixelRect& area, Edit editPiece);
    void erase(const PixelRect& area);
    const Tile* find(grid::Cell cell) const;

    std::unordered_map<int, Tile> _tiles;
    AreaListener _changed;
};

}  // namespace platform
