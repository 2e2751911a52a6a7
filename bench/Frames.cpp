// One frame at 4K after ten far-apart fingers have moved, over seven long live strokes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "Easel.h"

using namespace platform;
using com::jt::utils::quillpad::newPoint;

namespace {

constexpr int WIDTH = 3840;
constexpr int HEIGHT = 2035;
constexpr int FINGERS = 10;

/// Each finger goes back and forth along a slope of its own, 20 pixels at a step.
auto fingerAt(int finger, int step) {
    const int along = std::abs(step % 40 - 20);
    const int column = finger % 5;
    const int row = finger / 5;
    return newPoint(200 + 750 * column + 16 * along, 400 + 1000 * row + 12 * along);
}

void frame(benchmark::State& state, bool wholeScreen) {
    std::vector<Pixel> pixels(std::size_t{WIDTH} * HEIGHT);
    const Raster<Pixel> screen{pixels.data(), WIDTH, {0, 0, WIDTH, HEIGHT}};
    Easel easel(WIDTH, HEIGHT);
    for (int n = 0; n < 7; ++n) easel.line({50, 100.0 + 300 * n}, {WIDTH - 50, 1900.0 - 300 * n});
    for (int f = 0; f < FINGERS; ++f) easel.pad->brushDown(std::to_string(f), fingerAt(f, 0));
    easel.stage.repaint(screen);

    int step = 0;
    for ([[maybe_unused]] auto round : state) {
        ++step;
        for (int f = 0; f < FINGERS; ++f)
            easel.pad->brushMove(std::to_string(f), fingerAt(f, step));
        if (wholeScreen) easel.stage.resize(WIDTH, HEIGHT);

        const auto start = std::chrono::steady_clock::now();
        easel.stage.repaint(screen);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count());
    }
}

}  // namespace

BENCHMARK_CAPTURE(frame, damaged, false)->UseManualTime();
BENCHMARK_CAPTURE(frame, whole, true)->UseManualTime();
