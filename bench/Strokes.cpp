// A short stroke from beginning to end, each of which flattens another, on two sizes of pad.

#include <benchmark/benchmark.h>

#include "Easel.h"

namespace {

void shortStroke(benchmark::State& state, int width, int height) {
    const Easel easel(width, height);
    const auto stroke = [&] { easel.line({100, 100}, {120, 100}); };
    for (int live = 0; live < 7; ++live) stroke();
    for ([[maybe_unused]] auto round : state) stroke();
}

}  // namespace

BENCHMARK_CAPTURE(shortStroke, phone, 320, 395);
BENCHMARK_CAPTURE(shortStroke, uhd, 3840, 2035);
