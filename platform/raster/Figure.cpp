#include "platform/raster/Figure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace platform {
namespace {

/// A coordinate rounded to the rasteriser's precision, 1/256 of a pixel, and taken apart.
struct Split {
    int pixel;
    double fraction;
};

Split split(double coordinate) {
    const std::int64_t steps =
        std::llrint(std::clamp(coordinate, -PixelRect::REACH, PixelRect::REACH) * 256);
    return {static_cast<int>(steps >> 8), static_cast<double>(steps & 255) / 256};
}

/// The pixels that make up `box`, unless one of its edges cuts through pixels.
std::optional<PixelRect> wholePixels(const Rectangle& box) {
    const Split left = split(box.left());
    const Split top = split(box.top());
    const Split right = split(box.right());
    const Split bottom = split(box.bottom());
    if (left.fraction + top.fraction + right.fraction + bottom.fraction > 0) return std::nullopt;
    return PixelRect{left.pixel, top.pixel, right.pixel, bottom.pixel};
}

/// A large opaque rectangle is better filled than stamped: its stamp could take megabytes.
bool isBackdrop(const Outline& outline, const Rectangle& box) {
    return box.width() * box.height() > 128 * 128 && outline.alpha == 1 &&
           outline.path == Path::rectangle(box.left(), box.top(), box.width(), box.height());
}

}  // namespace

Figure::Figure(Outline outline)
    : _outline(std::move(outline)),
      _bounds(_outline.bounds()),
      _isBackdrop(isBackdrop(_outline, _bounds)) {}

void Figure::render(Surface& surface, const Matrix& matrix, Color color) const {
    if (const auto area = _isBackdrop ? wholePixels(matrix.map(_bounds)) : std::nullopt) {
        surface.blend(color, *area);
        return;
    }
    const Split x = split(matrix.tx);
    const Split y = split(matrix.ty);
    surface.press(stampFor({matrix.scaleX, matrix.scaleY, x.fraction, y.fraction}),
                  {x.pixel, y.pixel}, color);
}

const Stamp& Figure::stampFor(const Matrix& matrix) const {
    for (const Rasterised& known : _cache) {
        if (known.matrix == matrix) return known.stamp;
    }
    _cache.push_back({matrix, Stamp(_outline, matrix)});
    return _cache.back().stamp;
}

}  // namespace platform
