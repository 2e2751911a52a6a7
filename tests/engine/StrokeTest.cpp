/*
 * Checks which pixels a stroke dabs between painted points and when it reports that it has gone
 * unpainted. NotingStroke records a dab's pixel instead of drawing it, so a test can compare a
 * whole walk. Time passes for the strokes when a test calls wait on the fixture's FakeRuntime.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "FakeRuntime.h"
#include "Recorder.h"
#include "engine/brush/strokes/PaintStroke.h"

using namespace platform;
using namespace com::jt::utils::quillpad;
using namespace brush::strokes;
using namespace std::chrono_literals;
using testing::SizeIs;

namespace {

using Dabs = std::vector<std::pair<int, int>>;

struct NotingStroke : PaintStroke {
    explicit NotingStroke(const PointRef& start) : PaintStroke(0, start, "1") {}
    void wp(int x, int y) override { dabs.emplace_back(x, y); }

    Dabs dabs;
};

struct Stroke : testing::Test {
    FakeRuntime runtime;
};

}  // namespace

// The first paint dabs the starting pixel twice, then one pixel per step along the longer axis.
// Fractions are cut toward zero, so -2.7 starts at -2. Larger numbers wrap modulo 2^32: 0x1p32 + 1
// becomes 1 and 0x1p31 becomes INT_MIN, while NAN and infinity become 0.
TEST_F(Stroke, WalksTheLine) {
    const struct {
        Point from, to;
        Dabs dabs;
    } cases[] = {
        {{10, 20}, {13, 20}, {{10, 20}, {10, 20}, {11, 20}, {12, 20}, {13, 20}}},
        {{0, 0}, {3, 1}, {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        {{0, 0}, {4, 2}, {{0, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {{0, 0}, {-2, 5}, {{0, 0}, {0, 0}, {0, 1}, {-1, 2}, {-1, 3}, {-1, 4}, {-2, 5}}},
        {{5.1, 5.1}, {5.9, 5.9}, {{5, 5}, {5, 5}}},
        {{-2.7, 3.9}, {1.2, 0.5}, {{-2, 3}, {-2, 3}, {-1, 2}, {0, 1}, {1, 0}}},
        {{NAN, -HUGE_VAL}, {0x1p32 + 1, 1e300}, {{0, 0}, {0, 0}, {1, 0}}},
        {{INT_MAX, 0}, {0x1p31, 0}, {{INT_MAX, 0}, {INT_MAX, 0}, {INT_MIN, 0}}},
    };
    for (const auto& c : cases) {
        NotingStroke stroke(newPoint(c.from.x, c.from.y));
        stroke.paint(newPoint(c.to.x, c.to.y));
        EXPECT_EQ(stroke.dabs, c.dabs);
    }
}

TEST_F(Stroke, KeepsTheCallersPoint) {
    NotingStroke stroke(newPoint(1, 1));
    const auto point = std::make_shared<Point>(Point{1, 1});
    stroke.paint(point);
    // The stroke shares the caller's point, so its next walk starts at (9, 1) instead of crossing
    // from (1, 1).
    point->x = 9;
    stroke.paint(newPoint(9, 1));
    EXPECT_EQ(stroke.dabs, (Dabs{{1, 1}, {1, 1}, {9, 1}, {9, 1}}));
}

TEST_F(Stroke, WithoutATipComplainsAtEachDab) {
    PaintStroke stroke(0, newPoint(1, 1), "1");
    testing::internal::CaptureStderr();
    stroke.paint(newPoint(1, 1));
    const std::string lines =
        "OVERRIDE THIS METHOD\nTHIS CLASS DOES NOT PAINT, MUST BE EXTENDED!!!\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), lines + lines);
}

TEST_F(Stroke, TimesOutEverySecondAfterItWasLastPainted) {
    Sprite layer;
    const Recorder timeOuts(layer, {"stroke_time_out"});
    auto stroke = std::make_shared<NotingStroke>(newPoint(1, 1));
    layer.addChild(stroke);

    runtime.wait(1500ms);
    EXPECT_THAT(timeOuts.heard, SizeIs(1));
    EXPECT_EQ(timeOuts.lastTarget, stroke.get());

    // Painting at 1500 ms restarts the second: time-outs now come at 2500, 3500 and 4500 ms, not
    // at 2000.
    stroke->paint(newPoint(2, 2));
    runtime.wait(999ms);
    EXPECT_THAT(timeOuts.heard, SizeIs(1));
    runtime.wait(2001ms);
    EXPECT_THAT(timeOuts.heard, SizeIs(4));

    // This ends the events, yet a timer stays due until the stroke has left its parent and its
    // last reference is gone.
    stroke->destroy();
    runtime.wait(2s);
    EXPECT_THAT(timeOuts.heard, SizeIs(4));
    EXPECT_TRUE(runtime.timers().nextDue());

    layer.removeChild(*stroke);
    stroke.reset();
    EXPECT_FALSE(runtime.timers().nextDue());
}
