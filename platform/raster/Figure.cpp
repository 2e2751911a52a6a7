#include "platform/raster/Figure.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace platform {
namespace {

constexpr int STEPS_PER_PIXEL = 256;

/// A coordinate rounded to the rasteriser's precision and taken apart.
struct Split {
    int pixel;
    int fraction;  // in steps
};

Split split(double coordinate) {
    // What is out of reach, NaN too, goes to a place far from any surface.
    if (!(std::abs(coordinate) < PixelRect::REACH)) {
        return {std::signbit(coordinate) ? -PixelRect::REACH : PixelRect::REACH, 0};
    }
    const std::int64_t steps = std::llrint(coordinate * STEPS_PER_PIXEL);
    const std::int64_t fraction = steps & (STEPS_PER_PIXEL - 1);
    return {static_cast<int>((steps - fraction) / STEPS_PER_PIXEL), static_cast<int>(fraction)};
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

const Stamp& Figure::stampFor(const Fit& fit) const {
    for (const Rasterised& known : _cache) {
        if (known.fit == fit) return known.stamp;
    }
    const Matrix matrix{fit.scaleX, fit.scaleY, 1.0 * fit.offsetX / STEPS_PER_PIXEL,
                        1.0 * fit.offsetY / STEPS_PER_PIXEL};
    _cache.push_back({fit, Stamp(_outline, matrix)});
    return _cache.back().stamp;
}

}  // namespace platform
