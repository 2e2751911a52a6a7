/*
 * Keeps the pixels in a surface whose callback marks the given area as damaged on each viewing
 * `Bitmap`.
 */
#include "platform/display/BitmapData.h"

#include "platform/display/Bitmap.h"

namespace platform {

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fill)
    : _surface(width, height,
               [this](const PixelRect& area) {
                   for (Bitmap* viewer : _viewers) viewer->damage(area);
               }),
      _transparent(transparent) {
    fillRect(_surface.clip().toRectangle(), fill);
}

void BitmapData::fillRect(const Rectangle& rectangle, std::uint32_t argb) {
    // In an opaque buffer 0x00FF0000 becomes 0xFFFF0000, so the next line never changes `_blank`
    // there.
    if (!_transparent) argb |= ALPHA_BITS;
    if ((argb & ALPHA_BITS) == 0) _blank = argb;
    _surface.fill(premultiplied(argb), PixelRect::around(rectangle));
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    const std::uint32_t argb = _surface.argbAt({x, y});
    // Zero means nothing is stored here, so the colour of the latest transparent fill stands in.
    return argb != 0 ? argb : _blank;
}

}  // namespace platform
