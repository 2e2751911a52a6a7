/*
 * Cuts drawing along the tile grid and hands each piece to the tile of its cell, made when first
 * needed. Blends, dabs and nonzero fills share `edit`, which clips, draws and then notes the area,
 * so a change is reported only once it is on the tiles. Erasing walks the existing tiles instead
 * and reports each piece at once. Reading makes no tiles.
 */
#include "platform/raster/TiledSurface.h"

#include <utility>

#include "platform/raster/SizeError.h"

namespace platform {

TiledSurface::TiledSurface(int width, int height, AreaListener changed)
    : Surface({0, 0, width, height}), _changed(std::move(changed)) {
    SizeError::check(width, height);
}

template <class Edit>
void TiledSurface::edit(const PixelRect& area, Edit editPiece) {
    // Clipping also keeps negative cells away from `findOrMake`, which checks only the upper ends
    // of its lists.
    const PixelRect inside = area.clipped(clip());
    if (inside.empty()) return;
    grid::cut(inside,
              [&](grid::Cell cell, const PixelRect& piece) { editPiece(findOrMake(cell), piece); });
    noteChange(inside);
}

void TiledSurface::blend(const Paint& paint, const PixelRect& area) {
    edit(area, [&](Tile& tile, const PixelRect& piece) { tile.blend(paint, piece); });
}

// Every dab comes through here; inlining all that it calls makes one a quarter cheaper.
[[gnu::flatten]] void TiledSurface::press(const Stamp& stamp, PixelPoint at, Color color) {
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
    for (auto& row : _rows) {
        for (auto& tile : row) {
            const PixelRect piece = tile ? tile->painted().clipped(area) : PixelRect{};
            if (piece.empty()) continue;
            // With all its paint gone the tile is freed; `piece` is a copy, so it can still be
            // reported below.
            if (piece == tile->painted()) {
                tile.reset();
            } else {
                tile->fill(0, piece);
            }
            _changed(piece);
        }
    }
}

std::uint32_t TiledSurface::argbAt(PixelPoint point) const {
    if (!clip().contains(point)) return 0;
    // Division rounds toward zero, so this finds the right cell only because negative points were
    // turned away above.
    const Tile* tile = find({point.x / grid::CELL_SIDE, point.y / grid::CELL_SIDE});
    return tile ? tile->argbAt(point) : 0;
}

void TiledSurface::showOn(Surface& other) const {
    const PixelRect cells = grid::span(other.clip().clipped(clip()));
    for (int row = cells.top; row < cells.bottom && row < std::ssize(_rows); ++row) {
        const auto& tiles = _rows[row];
        for (int at = cells.left; at < cells.right && at < std::ssize(tiles); ++at) {
            if (const auto& tile = tiles[at]) other.blend(tile->paint(), tile->painted());
        }
    }
}

void TiledSurface::forEachPaintedArea(const AreaListener& visit) const {
    for (const auto& row : _rows) {
        for (const auto& tile : row) {
            if (tile) visit(tile->painted());
        }
    }
}

void TiledSurface::flushChanges() {
    // Emptied before the listener runs, so a change that the listener makes starts a new run and
    // is not wiped afterwards.
    if (!_unreported.empty()) _changed(std::exchange(_unreported, {}));
}

/// Dabs come in runs, a pixel apart, so changes that lie close together are reported as one.
void TiledSurface::noteChange(const PixelRect& area) {
    PixelRect run = _unreported;
    run.include(area);
    // A run stays within a cell's width and height, unless a single area is larger; that one waits
    // alone until the next change or flush.
    if (run.width() > grid::CELL_SIDE || run.height() > grid::CELL_SIDE) {
        flushChanges();
        run = area;
    }
    _unreported = run;
}

const Tile* TiledSurface::find(grid::Cell cell) const {
    if (cell.row >= std::ssize(_rows) || cell.column >= std::ssize(_rows[cell.row])) return nullptr;
    return _rows[cell.row][cell.column].get();
}

Tile& TiledSurface::findOrMake(grid::Cell cell) {
    // A first tile at row 2, column 3 makes three rows and, in the last, four slots, three of them
    // null. Growing moves only pointers, so a `Tile&` stays valid.
    if (cell.row >= std::ssize(_rows)) _rows.resize(cell.row + 1);
    auto& row = _rows[cell.row];
    if (cell.column >= std::ssize(row)) row.resize(cell.column + 1);
    auto& tile = row[cell.column];
    if (!tile) tile = std::make_unique<Tile>(cell);
    return *tile;
}

}  // namespace platform
