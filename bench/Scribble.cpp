// One long scribble with each tip: through the engine, and with one Cairo fill for each dab.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Easel.h"
#include "engine/brush/strokes/PaintStroke.h"

using namespace com::jt::utils::quillpad;
using platform::Point;

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 955;

// The engine is given only the style; the sizes and the shape are for the Cairo fills.
struct Tip {
    std::string_view style;
    double width;
    double height;
    bool round;
};

constexpr Tip PEN{QuillPad::PEN_BRUSH, 6, 6, true};
constexpr Tip SMALL{QuillPad::SMALL_BRUSH, 16, 9.6, true};
constexpr Tip LARGE{QuillPad::LARGE_BRUSH, 40, 6, false};
constexpr Tip ERASER{QuillPad::ERASER_BRUSH, 50, 50, false};

std::vector<Point> scribble() {
    std::vector<Point> points;
    for (int i = 0; i <= 2000; ++i) {
        // The swing keeps x within 160 to 1760 and y within 77 to 877, so even a 50-pixel tip
        // stays inside the 1920 by 955 surface.
        points.push_back({960 + 800 * std::sin(0.013 * i), 477 + 400 * std::sin(0.031 * i)});
    }
    return points;
}

// Collects dab positions by letting the engine's PaintStroke walk the points, with wp overridden
// to record where each dab would go instead of painting it.
std::vector<Point> dabsAlong(const std::vector<Point>& points) {
    struct Walker : brush::strokes::PaintStroke {
        using PaintStroke::PaintStroke;
        void wp(int x, int y) override { dabs.push_back({1.0 * x, 1.0 * y}); }
        std::vector<Point> dabs;
    };
    const platform::Runtime runtime;
    Walker walker(0, newPoint(points[0].x, points[0].y), "1");
    // The first point goes in twice, once above and once here, just as brushDown opens a stroke
    // and then moves it to the same point.
    for (const Point& point : points) walker.paint(newPoint(point.x, point.y));
    return walker.dabs;
}

void engineScribble(benchmark::State& state, const Tip& tip) {
    const std::vector<Point> points = scribble();
    const Easel easel(WIDTH, HEIGHT);
    QuillPad& pad = *easel.pad;
    pad.brushStyle(tip.style);
    for ([[maybe_unused]] auto round : state) {
        pad.brushDown("1", newPoint(points[0].x, points[0].y));
        for (auto p = points.begin() + 1; p != points.end(); ++p) {
            pad.brushMove("1", newPoint(p->x, p->y));
        }
        pad.brushUp("1");
        // Takes the finished stroke back, so that strokes don't pile up from round to round. Its
        // cost is part of the measured time.
        pad.undo();
    }
}

void fillDab(cairo_t* cairo, const Tip& tip, Point at) {
    if (tip.round) {
        // Maps the unit circle to the tip's ellipse: 16 by 9.6 becomes half-axes of 8 and 4.8
        // around the dab. Setting the matrix replaces the previous one, so the scales do not
        // compound from dab to dab.
        const cairo_matrix_t toDab{tip.width / 2, 0, 0, tip.height / 2, at.x, at.y};
        cairo_set_matrix(cairo, &toDab);
        cairo_arc(cairo, 0, 0, 1, 0, 2 * std::numbers::pi);
    } else {
        cairo_rectangle(cairo, at.x - tip.width / 2, at.y - tip.height / 2, tip.width, tip.height);
    }
    cairo_fill(cairo);
}

void cairoScribble(benchmark::State& state, const Tip& tip) {
    // Worked out before the timed loop, so only the fills are measured.
    const std::vector<Point> dabs = dabsAlong(scribble());
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(image.get()),
                                                                   cairo_destroy);
    cairo_set_source_rgb(cairo.get(), 0.2, 0.4, 0.6);
    for ([[maybe_unused]] auto round : state) {
        for (const Point& dab : dabs) fillDab(cairo.get(), tip, dab);
    }
    state.counters["dabs"] = static_cast<double>(dabs.size());
}

}  // namespace

// Function and label together form the name, such as engineScribble/pen, by which the table in
// bench/main.cpp finds each result.
BENCHMARK_CAPTURE(engineScribble, pen, PEN);
BENCHMARK_CAPTURE(cairoScribble, pen, PEN);
BENCHMARK_CAPTURE(engineScribble, small, SMALL);
BENCHMARK_CAPTURE(cairoScribble, small, SMALL);
BENCHMARK_CAPTURE(engineScribble, large, LARGE);
BENCHMARK_CAPTURE(cairoScribble, large, LARGE);
BENCHMARK_CAPTURE(engineScribble, eraser, ERASER);
BENCHMARK_CAPTURE(cairoScribble, eraser, ERASER);
