#include "platform/raster/TiledSurface.h"

#include <utility>

#include "platform/raster/SizeError.h"

namespace platform {
namespace {

int keyOf(grid::Cell cell) {
    constexpr int MOST_COLUMNS = SizeError::LONGEST_SIDE / grid::CELL_SIDE + 1;
    return cell.row * MOST_COLUMNS + cell.column;
}

}  // namespace

TiledSurface::TiledSurface(int width, int height, AreaListener changed)
    : Surface({0, 0, width, height}), _changed(std::move(changed)) {
    SizeError::check(width, height);
}

template <class Edit>
void TiledSurface::edit(const PixelRect& area, Edit editPiece) {
    const PixelRect inside = area.clipped(clip());
    if (inside.empty()) return;
    grid::cut(inside, [&](grid::Cell cell, const PixelRect& piece) {
        editPiece(_tiles.try_emplace(keyOf(cell), cell).first->second, piece);
    });
    _changed(inside);
}

void TiledSurface::blend(const Paint& paint, const PixelRect& area) {
    edit(area, [&](Tile& tile, const PixelRect& piece) { tile.blend(paint, piece); });
}

void TiledSurface::press(const Stamp& stamp, PixelPoint at, Color color) {
    edit(stamp.area().moved(at),
         [&](Tile& tile, const PixelRect& piece) { tile.press(stamp, at, color, piece); });
}

void TiledSurface::fill(Pixel pixel, const PixelRect& area) {
    if (pixel == 0) {
        erase(area);
    } else {
        edit(area, [&](Tile& tile, const PixelRect& piece) { tile.fill(pixel, piece); });
    }
}

void TiledSurface::erase(const PixelRect& area) {
    for (auto next = _tiles.begin(); next != _tiles.end();) {
        const auto entry = next++;
        Tile& tile = entry->second;
        const PixelRect piece = tile.painted().clipped(area);
        if (piece.empty()) continue;
        if (piece == tile.painted()) {
            _tiles.erase(entry);
        } else {
            tile.fill(0, piece);
        }
        _changed(piece);
    }
}

std::uint32_t TiledSurface::argbAt(PixelPoint point) const {
    if (!clip().contains(point)) return 0;
    const Tile* tile = find({point.x / grid::CELL_SIDE, point.y / grid::CELL_SIDE});
    return tile ? tile->argbAt(point) : 0;
}

void TiledSurface::showOn(Surface& other, PixelPoint at) const {
    const auto show = [&](const Tile& tile) {
        other.blend(tile.paint(at), tile.painted().moved(at));
    };

    // Go through the tiles that exist or the cells that are wanted, whichever are fewer.
    const PixelRect wanted = other.clip().moved({-at.x, -at.y}).clipped(clip());
    const PixelRect cells = grid::span(wanted);
    if (std::ssize(_tiles) < std::ptrdiff_t{cells.width()} * cells.height()) {
        for (const auto& [key, tile] : _tiles) show(tile);
    } else {
        grid::cut(wanted, [&](grid::Cell cell, const PixelRect& /*piece*/) {
            if (const Tile* tile = find(cell)) show(*tile);
        });
    }
}

void TiledSurface::forEachPaintedArea(const AreaListener& visit) const {
    for (const auto& [key, tile] : _tiles) visit(tile.painted());
}

const Tile* TiledSurface::find(grid::Cell cell) const {
    const auto entry = _tiles.find(keyOf(cell));
    return entry == _tiles.end() ? nullptr : &entry->second;
}

}  // namespace platform
