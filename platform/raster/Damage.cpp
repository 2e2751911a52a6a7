/*
 * Gathers changes cell by cell, and joins neighbouring cells into longer runs only when the damage
 * is taken.
 */
#include "platform/raster/Damage.h"

#include "platform/raster/Grid.h"
#include "platform/raster/SizeError.h"

namespace platform {
namespace {

bool continues(const PixelRect& run, const PixelRect& next) {
    return run.right == next.left && run.top == next.top && run.bottom == next.bottom;
}

}  // namespace

Damage::Damage(int width, int height) : _screen{0, 0, width, height} {
    SizeError::check(width, height);
    // With cells of 64 pixels, a screen of 100 x 70 takes 2 columns and 2 rows.
    const PixelRect cells = grid::span(_screen);
    _columns = cells.width();
    _cells.resize(static_cast<std::size_t>(_columns) * cells.height());
}

void Damage::add(const PixelRect& area) {
    // Clipping first keeps every cell index within the vector.
    grid::cut(area.clipped(_screen), [&](grid::Cell cell, const PixelRect& piece) {
        _cells[cell.row * _columns + cell.column].include(piece);
        _empty = false;
    });
}

std::vector<PixelRect> Damage::take() {
    std::vector<PixelRect> areas;
    for (PixelRect& cell : _cells) {
        if (cell.empty()) continue;
        // Cells come row by row, so a run can only grow to the right.
        if (!areas.empty() && continues(areas.back(), cell)) {
            areas.back().right = cell.right;
        } else {
            areas.push_back(cell);
        }
        cell = {};
    }
    _empty = true;
    return areas;
}

}  // namespace platform
