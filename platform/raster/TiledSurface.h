#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/raster/Surface.h"
#include "platform/raster/Tile.h"

namespace platform {

/// A surface that costs what was painted on it: it starts transparent and without memory, and a
/// tile comes into being when it is first drawn on.
class TiledSurface final : public Surface {
public:
    using AreaListener = std::function<void(const PixelRect&)>;

    /// `changed` hears of every area that is written to, at the latest in `flushChanges`.
    /// Throws `SizeError` for a bad size.
    TiledSurface(int width, int height, AreaListener changed);

    void blend(const Paint& paint, const PixelRect& area) override;
    void press(const Stamp& stamp, PixelPoint at, Color color) override;

    /// Replaces the pixels of `area`. Transparent ones free the tiles that they leave empty.
    void fill(Pixel pixel, const PixelRect& area);

    /// 0xAARRGGBB, not premultiplied; 0 where nothing is painted.
    std::uint32_t argbAt(PixelPoint point) const;

    /// Lays this surface over another one.
    void showOn(Surface& other) const;

    /// Names areas that together hold all that is painted.
    void forEachPaintedArea(const AreaListener& visit) const;

    void flushChanges();

private:
    template <class Edit>
    void edit(const PixelRect& area, Edit editPiece);
    void noteChange(const PixelRect& area);
    void erase(const PixelRect& area);
    const Tile* find(grid::Cell cell) const;
    Tile& findOrMake(grid::Cell cell);

    /// By row, then by column; each list reaches only as far as its last tile has needed it to.
    std::vector<std::vector<std::unique_ptr<Tile>>> _rows;
    AreaListener _changed;
    PixelRect _unreported;
};

}  // namespace platform
