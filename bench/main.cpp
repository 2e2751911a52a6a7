// Runs the benchmarks, then prints the ratios between them: unlike times, those travel.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The names must match the registered function and label exactly, or the ratio is left out. Times
// are divided, so 30 for cairoScribble/pen and 10 for engineScribble/pen print as 3.00 x.
const struct {
    const char* label;
    const char* numerator;
    const char* denominator;
} RATIOS[] = {
    {"pen, faster than Cairo", "cairoScribble/pen", "engineScribble/pen"},
    {"small brush, faster than Cairo", "cairoScribble/small", "engineScribble/small"},
    {"large brush, faster than Cairo", "cairoScribble/large", "engineScribble/large"},
    {"eraser, faster than Cairo", "cairoScribble/eraser", "engineScribble/eraser"},
    {"short stroke, cost at 4K against 320 x 395", "shortStroke/uhd", "shortStroke/phone"},
    {"frame at 4K, cheaper than a whole repaint", "frame/whole", "frame/damaged"},
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions only the median counts and the single runs are dropped; without
            // them the one run is used.
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            // The function_name leaves out suffixes such as manual_time, so frame/damaged is
            // stored under its plain name.
            _times[run.run_name.function_name] = run.GetAdjustedRealTime();
            ConsoleReporter::ReportRuns({run});
        }
    }

    void Finalize() override {
        std::puts("");
        for (const auto& ratio : RATIOS) {
            // A filter on the command line can leave out either side, and then there is nothing to
            // divide.
            if (!_times.contains(ratio.numerator) || !_times.contains(ratio.denominator)) continue;
            std::printf("%-45s %7.2f x\n", ratio.label,
                        _times[ratio.numerator] / _times[ratio.denominator]);
        }
    }

private:
    std::unordered_map<std::string, double> _times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows, so whatever is left over is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
