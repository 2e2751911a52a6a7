/*
 * Draws a `BitmapData` onto a surface and reports its painted areas as damage. An unchanged matrix
 * lets the data's surface show itself directly; any other has the buffer sampled pixel by pixel.
 */
#include "platform/display/Bitmap.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/basics/Conversions.h"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> bitmapData) : _bitmapData(std::move(bitmapData)) {
    // The data keeps a plain pointer, which the destructor takes out again. Shared ownership keeps
    // the data alive until then.
    _bitmapData->_viewers.push_back(this);
}

Bitmap::~Bitmap() {
    std::erase(_bitmapData->_viewers, this);
}

void Bitmap::render(Surface& surface, const Matrix& matrix) const {
    if (matrix == Matrix{}) {
        _bitmapData->_surface.showOn(surface);
    } else {
        renderResampled(surface, matrix);
    }
}

/// Gives each pixel of the surface the value of the buffer's pixel that lies under its centre.
void Bitmap::renderResampled(Surface& surface, const Matrix& matrix) const {
    const PixelRect area = PixelRect::around(matrix.map(contentBounds())).clipped(surface.clip());
    if (area.empty()) return;
    // One row is reused for every line, so the memory needed does not grow with the height.
    std::vector<Pixel> row(area.width());
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // At double size, the pixel at x = 3 has its centre at 3.5, which maps back to 1.75
            // and so reads column 1.
            const Point source = matrix.unmap({x + 0.5, y + 0.5});
            // Rounding down first matters left of the buffer and above it: -0.25 becomes -1, where
            // plain truncation would give 0 and repeat the edge.
            row[x - area.left] = premultiplied(_bitmapData->getPixel32(
                toInt32(std::floor(source.x)), toInt32(std::floor(source.y))));
        }
        const PixelRect line{area.left, y, area.right, y + 1};
        surface.blend(Raster<const Pixel>{row.data(), line.width(), line}, line);
    }
}

Rectangle Bitmap::measure() const {
    return _bitmapData->_surface.clip().toRectangle();
}

void Bitmap::damageContent() {
    flushDamage();
    _bitmapData->_surface.forEachPaintedArea([this](const PixelRect& area) { damage(area); });
}

void Bitmap::flushDamage() {
    _bitmapData->_surface.flushChanges();
}

}  // namespace platform
