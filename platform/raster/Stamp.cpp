/*
 * Rasterises an outline with cairo into a buffer of 8-bit coverage that fits its mapped bounds,
 * with empty margins beside each row. The constructor sizes the buffer, points cairo past the left
 * margin, shifts the drawing so that the area's corner meets the first sample, and then inks the
 * path. An empty area gets no buffer and is not solid.
 */
#include "platform/raster/Stamp.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

#include "platform/raster/SizeError.h"

namespace platform {
namespace {

/// How far a flattened curve may stray, in pixels. Cairo's default makes a small circle angular.
constexpr double CURVE_TOLERANCE = 0.02;

void follow(cairo_t* cairo, const Path& path) {
    auto p = path.points().begin();
    for (const Path::Step step : path.steps()) {
        switch (step) {
            case Path::Step::MOVE:
                cairo_move_to(cairo, p->x, p->y);
                break;
            case Path::Step::LINE:
                cairo_line_to(cairo, p->x, p->y);
                break;
            case Path::Step::CURVE:
                cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                // A curve uses three points: two are skipped here and one after the switch.
                p += 2;
                break;
        }
        ++p;
    }
}

void ink(cairo_t* cairo, const Outline& outline) {
    cairo_set_tolerance(cairo, CURVE_TOLERANCE);
    // The surface holds alpha alone, so black serves for any colour.
    cairo_set_source_rgba(cairo, 0, 0, 0, outline.alpha);
    follow(cairo, outline.path);
    if (outline.lineWidth > 0) {
        cairo_set_line_width(cairo, outline.lineWidth);
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    } else {
        cairo_fill(cairo);
    }
}

}  // namespace

Stamp::Stamp(const Outline& outline, const Matrix& matrix)
    : _area(PixelRect::around(matrix.map(outline.bounds()))) {
    if (_area.empty()) return;
    SizeError::check(_area.width(), _area.height());
    // Cairo rounds a row up to four bytes: a width of 10 gives 12, and 44 with both margins.
    _stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, _area.width()) + 2 * MARGIN;
    _samples.resize(static_cast<std::size_t>(_stride) * _area.height());

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(&_samples[MARGIN], CAIRO_FORMAT_A8, _area.width(),
                                            _area.height(), _stride),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    // Points are scaled first and shifted afterwards, since cairo applies the latest
    // transformation first.
    cairo_translate(cairo.get(), matrix.tx - _area.left, matrix.ty - _area.top);
    cairo_scale(cairo.get(), matrix.scaleX, matrix.scaleY);
    ink(cairo.get(), outline);
    // Margins and padding stay 0, so a 10 x 4 area is solid only with 40 full samples.
    _solid = std::ranges::count(_samples, 255) == std::ptrdiff_t{_area.width()} * _area.height();
}

}  // namespace platform
