/*
 * Paints strokes as coverage masks and lays them together into a picture on demand. A stroke opens
 * in down, gathers dabs in move and goes from open to live in up, which a new down with the same
 * id and a timeout in wait also call. When live reaches eight, its oldest stroke is merged into
 * _flattened, beyond the reach of undo.
 */
#include "PadModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Image = PadModel::Image;
using Stroke = PadModel::Stroke;

Image newImage(cairo_format_t format, int width, int height) {
    return {cairo_image_surface_create(format, width, height), cairo_surface_destroy};
}

auto drawOn(const Image& image) {
    return std::unique_ptr<cairo_t, decltype(&cairo_destroy)>(cairo_create(image.get()),
                                                              cairo_destroy);
}

void setColor(cairo_t* cairo, platform::Color color) {
    cairo_set_source_rgb(cairo, (color >> 16) / 255.0, (color >> 8 & 255) / 255.0,
                         (color & 255) / 255.0);
}

void layOn(cairo_t* cairo, const Stroke& stroke) {
    setColor(cairo, stroke.color);
    cairo_mask_surface(cairo, stroke.coverage.get(), 0, 0);
}

void traceUnitCircle(cairo_t* cairo) {
    // Control points about 0.5523 of the radius along the tangents make a cubic curve follow a
    // quarter circle closely.
    const double k = 4 * (std::sqrt(2) - 1) / 3;
    cairo_move_to(cairo, 1, 0);
    cairo_curve_to(cairo, 1, k, k, 1, 0, 1);
    cairo_curve_to(cairo, -k, 1, -1, k, -1, 0);
    cairo_curve_to(cairo, -1, -k, -k, -1, 0, -1);
    cairo_curve_to(cairo, k, -1, 1, -k, 1, 0);
}

// The scrap is sized by the width alone, which relies on dabs being no taller than wide. For 16 by
// 9.6, half is 10 and the corner lies 2 across and 5.2 down, snapped to 1331/256 on Cairo's
// fixed-point grid.
void dab(const Stroke& stroke, int x, int y) {
    // Filled on a scrap of its own, so that the image's edges play no part in the anti-aliasing.
    const int half = static_cast<int>(stroke.width / 2) + 2;
    const Image scrap = newImage(CAIRO_FORMAT_A8, 2 * half, 2 * half);
    const auto pen = drawOn(scrap);
    const auto corner = [&](double side) { return std::round((half - side / 2) * 256) / 256; };
    cairo_set_tolerance(pen.get(), 0.02);
    cairo_translate(pen.get(), corner(stroke.width), corner(stroke.height));
    cairo_scale(pen.get(), stroke.width / 2, stroke.height / 2);
    // Shifts the shape from -1..1 to 0..2, so that once scaled it starts at the corner and
    // measures width by height.
    cairo_translate(pen.get(), 1, 1);
    if (stroke.round) {
        traceUnitCircle(pen.get());
    } else {
        cairo_rectangle(pen.get(), -1, -1, 2, 2);
    }
    cairo_fill(pen.get());

    const auto target = drawOn(stroke.coverage);
    // The scrap's centre lands on (x, y). Painting over earlier dabs lets soft edges build up
    // rather than replace each other.
    cairo_set_source_surface(target.get(), scrap.get(), x - half, y - half);
    cairo_paint(target.get());
}

/// How far along one axis dab number `k` of a walk lies.
int progress(int k, int distance, int steps) {
    // Dabs 0 and 1 both lie at the start, and dab steps + 1 at the full distance. With distance 2
    // and steps 4, k from 0 to 5 gives 0, 0, 0, 1, 1, 2. Returning early also avoids dividing by
    // zero steps.
    if (k == 0 || distance == 0) return 0;
    const int moved = (k * std::abs(distance) + steps - 1) / steps - 1;
    return distance > 0 ? moved : -moved;
}

}  // namespace

PadModel::PadModel(int width, int height, double ratio, platform::RandomSource random)
    : _width(width),
      _height(height),
      _ratio(ratio),
      _random(std::move(random)),
      _flattened(newImage(CAIRO_FORMAT_ARGB32, width, height)) {}

void PadModel::down(const std::string& id, double x, double y) {
    // Ending the old stroke first keeps ids unique in open, as the lookups by id need.
    up(id);
    const auto scaled = [&](int size) { return std::round(size * _ratio); };
    const auto anyColor = [&] {
        return static_cast<platform::Color>(std::lround(_random() * 0xFFFFFF));
    };
    const auto begin = [&](platform::Color color, bool round, double width, double height) {
        open.push_back({id, color, round, width, height, static_cast<int>(x), static_cast<int>(y),
                        _now, ++_turns, newImage(CAIRO_FORMAT_A8, _width, _height)});
    };
    // A colour is drawn just for the two random brushes, so pen and eraser leave the random
    // sequence where it was. An unknown style opens nothing, and move then returns early.
    if (style == "SMALL_BRUSH") begin(anyColor(), true, scaled(16), scaled(16) * 0.6);
    if (style == "LARGE_BRUSH") begin(anyColor(), false, scaled(40), scaled(6));
    // The radius is rounded before doubling: at ratio 1.5 the pen is 10 wide, not 9.
    if (style == "PEN_BRUSH") begin(BLACK, true, 2 * scaled(3), 2 * scaled(3));
    if (style == "ERASER_BRUSH") begin(WHITE, false, scaled(50), scaled(50));
    move(id, x, y);
}

void PadModel::move(const std::string& id, double x, double y) {
    const auto stroke = std::ranges::find(open, id, &Stroke::id);
    // A dropped point does not renew touched either, so the stroke can still time out.
    if (stroke == open.end() || x <= 0 || y <= 0) return;
    const int dx = static_cast<int>(x) - stroke->x;
    const int dy = static_cast<int>(y) - stroke->y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int k = 0; k <= steps + 1; ++k) {
        dab(*stroke, stroke->x + progress(k, dx, steps), stroke->y + progress(k, dy, steps));
    }
    stroke->x += dx;
    stroke->y += dy;
    stroke->touched = _now;
    stroke->turn = ++_turns;
}

void PadModel::up(const std::string& id) {
    const auto stroke = std::ranges::find(open, id, &Stroke::id);
    if (stroke == open.end()) return;
    live.push_back(std::move(*stroke));
    open.erase(stroke);
    if (live.size() == 8) {
        layOn(drawOn(_flattened).get(), live.front());
        live.erase(live.begin());
        ++flattenedEver;
    }
}

void PadModel::undo() {
    if (!live.empty()) live.pop_back();
}

void PadModel::clear() {
    live.clear();
    _flattened = newImage(CAIRO_FORMAT_ARGB32, _width, _height);
}

void PadModel::wait(long milliseconds) {
    _now += milliseconds;
    while (!open.empty()) {
        // Later turns are touched no earlier, so once the stalest stroke is under a second old,
        // the rest are too.
        const Stroke& stalest = *std::ranges::min_element(open, {}, &Stroke::turn);
        if (_now - stalest.touched < 1000) break;
        // The id is copied because up moves the stroke that holds it.
        up(std::string(stalest.id));
        ++timedOutEver;
    }
}

Picture PadModel::picture() const {
    Picture picture(_width, _height);
    // Cairo draws straight into the picture's own pixels, so the picture must outlive this
    // surface.
    const Image image(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.raster().data),
                                            CAIRO_FORMAT_ARGB32, _width, _height, 4 * _width),
        cairo_surface_destroy);
    const auto cairo = drawOn(image);
    setColor(cairo.get(), ORANGE);
    cairo_paint(cairo.get());
    cairo_set_source_surface(cairo.get(), _flattened.get(), 0, 0);
    cairo_paint(cairo.get());
    for (const Stroke& stroke : live) layOn(cairo.get(), stroke);
    for (const Stroke& stroke : open) layOn(cairo.get(), stroke);
    return picture;
}
