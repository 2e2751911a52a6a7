/*
 * Lays a paint over pixels with pixman's OVER operator. The source, the target and, for a stencil,
 * the coverage mask are wrapped as pixman images, which view the caller's samples without copying
 * them and are released when the call is done. Places in the plane become offsets from each
 * image's own top left corner.
 */
#include "platform/raster/Paint.h"

#include <pixman.h>

#include <memory>
#include <new>

namespace platform {
namespace {

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

PixmanImage own(pixman_image_t* image) {
    // Pixman reports a failed creation with null, which must not reach the calls that follow.
    if (!image) throw std::bad_alloc();
    return {image, pixman_image_unref};
}

PixmanImage flatImage(Color color) {
    const auto channel = [&](int shift) {
        // Spreads 8 bits over 16, so that 0xFF becomes 0xFFFF and 0x80 becomes 0x8080.
        return static_cast<std::uint16_t>(((color >> shift) & 0xFF) * 0x101);
    };
    const pixman_color_t wide{channel(16), channel(8), channel(0), 0xFFFF};
    return own(pixman_image_create_solid_fill(&wide));
}

template <class Sample>
PixmanImage imageOf(const Raster<Sample>& raster) {
    constexpr int SAMPLE_SIZE = sizeof(Sample);
    // pixman has one pointer type for sources and targets; it does not write to a source.
    auto* bits =
        static_cast<std::uint32_t*>(const_cast<void*>(static_cast<const void*>(raster.data)));
    // Pixman takes the stride in bytes: 200 pixels make 800, while 200 coverage samples stay 200.
    return own(pixman_image_create_bits(SAMPLE_SIZE == 1 ? PIXMAN_a8 : PIXMAN_a8r8g8b8,
                                        raster.area.width(), raster.area.height(), bits,
                                        raster.stride * SAMPLE_SIZE));
}

PixmanImage imageOf(const Stretched& stretched) {
    const PixelRect& from = stretched.pixels.area;
    const PixelRect& to = stretched.area;
    pixman_transform_t transform;
    // The transform leads from target to source, so the ratio is source over target: 320 pixels
    // shown 640 wide give 0.5.
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(1.0 * from.width() / to.width()),
                                pixman_double_to_fixed(1.0 * from.height() / to.height()));
    PixmanImage image = imageOf(stretched.pixels);
    pixman_image_set_transform(image.get(), &transform);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);  // or the edges would fade out
    return image;
}

}  // namespace

void composite(const Paint& paint, const Raster<Pixel>& target, const PixelRect& area) {
    const auto over = [&](const PixmanImage& source, pixman_image_t* mask, const PixelRect& place) {
        // An area that starts at 25 on a paint placed at 10 is read from column 15. The mask
        // shares this offset.
        const int x = area.left - place.left;
        const int y = area.top - place.top;
        pixman_image_composite32(PIXMAN_OP_OVER, source.get(), mask, imageOf(target).get(), x, y, x,
                                 y, area.left - target.area.left, area.top - target.area.top,
                                 area.width(), area.height());
    };
    if (const auto* stencil = std::get_if<Stencil>(&paint)) {
        // The temporary mask lives until this whole statement ends, so its bare pointer holds
        // during the call.
        over(flatImage(stencil->color), imageOf(stencil->coverage).get(), stencil->coverage.area);
    } else if (const auto* pixels = std::get_if<Raster<const Pixel>>(&paint)) {
        over(imageOf(*pixels), nullptr, pixels->area);
    } else if (const auto* stretched = std::get_if<Stretched>(&paint)) {
        over(imageOf(*stretched), nullptr, stretched->area);
    } else {
        over(flatImage(std::get<Color>(paint)), nullptr, area);
    }
}

}  // namespace platform
