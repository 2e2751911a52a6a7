#pragma once

#include "platform/geometry/PixelRect.h"

/// The squares into which bitmaps and the screen's damage are divided.
namespace platform::grid {

constexpr int CELL_BITS = 6;
constexpr int CELL_SIDE = 1 << CELL_BITS;

/// A square, by its column and row.
struct Cell {
    int column;
    int row;

    PixelRect area() const {
        return PixelRect{0, 0, CELL_SIDE, CELL_SIDE}.moved({column * CELL_SIDE, row * CELL_SIDE});
    }
};

/// The columns and rows that `area` reaches into. It must lie right of and below the origin.
inline PixelRect span(const PixelRect& area) {
    if (area.empty()) return {0, 0, 0, 0};
    return {area.left >> CELL_BITS, area.top >> CELL_BITS, ((area.right - 1) >> CELL_BITS) + 1,
            ((area.bottom - 1) >> CELL_BITS) + 1};
}

/// Calls `visit(cell, piece)` for each piece that the grid cuts `area` into.
template <class Visit>
void cut(const PixelRect& area, Visit visit) {
    const PixelRect cells = span(area);
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            const Cell cell{column, row};
            visit(cell, area.clipped(cell.area()));
        }
    }
}

}  // namespace platform::grid
