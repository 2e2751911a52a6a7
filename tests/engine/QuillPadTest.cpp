/*
 * Tests the whole pad through its public calls, on a fake clock and a fake screen. The first group
 * checks undo, time-outs, backgrounds and sizes on small pictures whose boxes can be worked out by
 * hand. The memory test measures the heap, and the last one plays random input to the pad and to a
 * plain model and compares the two pictures after each step.
 */
#include "engine/QuillPad.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <random>

#include "FakeRuntime.h"
#include "PadModel.h"
#include "PadParts.h"
#include "Screen.h"

using namespace platform;
using namespace com::jt::utils::quillpad;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The runtime is declared first, so it exists before the screen and the pad are built and outlives
// them both.
struct Pad : testing::Test {
    Pad() { pad->brushStyle(QuillPad::PEN_BRUSH); }

    /// Paints finished dots with the ids `first` to `last`, each at (10 × id, 10).
    void dots(int first, int last) const {
        for (int n = first; n <= last; ++n) {
            // On the pad, unlike on the bare layer, going down paints a dot at once, so no move is
            // needed.
            pad->brushDown(std::to_string(n), newPoint(10 * n, 10));
            pad->brushUp(std::to_string(n));
        }
    }

    // The pad's own ground is orange and fills the screen, so what differs is paint or a
    // background picture.
    PixelRect painted() { return screen.shown().boxOfAllBut(ORANGE); }

    FakeRuntime runtime;
    Screen screen{400, 400};
    std::shared_ptr<QuillPad> pad = screen.add<QuillPad>();
    PadParts parts{*pad};
};

std::shared_ptr<Bitmap> picture(int width, int height, Color color) {
    return std::make_shared<Bitmap>(std::make_shared<BitmapData>(width, height, false, color));
}

}  // namespace

TEST_F(Pad, UndoTakesBackTheLastSevenStrokesAndClearTheRest) {
    dots(1, 10);
    // Seven strokes can be undone. The eighth, ninth and tenth dots each pushed the oldest one
    // into the flattened picture, so 1 to 3 are out of reach.
    EXPECT_THAT(parts.live(), ElementsAre("4", "5", "6", "7", "8", "9", "10"));
    pad->undo();
    // Dot 10 is gone, so the box ends at dot 9: 90 + 3 = 93.
    EXPECT_EQ(painted(), (PixelRect{7, 7, 93, 13}));
    // Six of these take back dots 9 to 4; the last three find nothing. Dot 3 is then the
    // rightmost, and ends at 33.
    for (int i = 0; i < 9; ++i) pad->undo();
    EXPECT_EQ(painted(), (PixelRect{7, 7, 33, 13}));
    EXPECT_EQ(parts.flattened().getPixel32(30, 10), 0xFF000000);

    dots(11, 12);
    pad->clear();
    EXPECT_TRUE(painted().empty());
    EXPECT_EQ(parts.flattened().getPixel32(30, 10), 0x00FF3300);
}

TEST_F(Pad, AnOpenStrokeKeepsItsTipAndSurvivesUndoAndClear) {
    pad->brushDown("a", newPoint(50, 50));
    pad->brushDown("a", newPoint(100, 100));
    EXPECT_THAT(parts.live(), ElementsAre("a"));

    pad->brushStyle(QuillPad::ERASER_BRUSH);
    pad->ratio(2);
    pad->undo();
    pad->clear();
    pad->brushMove("a", newPoint(120, 100));
    // The box is 6 high and ends at 120 + 3, so the stroke still has the pen's tip at ratio 1 and
    // not the eraser or the doubled size chosen meanwhile.
    EXPECT_EQ(painted(), (PixelRect{97, 97, 123, 103}));
}

TEST_F(Pad, AStrokeEndsAfterASecondWithoutPaint) {
    pad->brushDown("a", newPoint(50, 50));
    runtime.wait(999ms);
    pad->brushMove("a", newPoint(0, 50));  // refused, so it wins no time
    EXPECT_THAT(parts.open(), ElementsAre("a"));
    runtime.wait(1ms);
    // Exactly one second after the last paint the stroke has ended, so neither this move nor the
    // `brushUp` changes the picture.
    pad->brushMove("a", newPoint(90, 90));
    pad->brushUp("a");
    EXPECT_THAT(parts.live(), ElementsAre("a"));
    EXPECT_EQ(painted(), (PixelRect{47, 47, 53, 53}));

    // The ended stroke's timer ticks on, and must not end the next stroke of that id.
    runtime.wait(500ms);
    pad->brushDown("a", newPoint(50, 50));
    // The first stroke began at 0 ms, so its timer ticks again at 2000. The new one began at 1500
    // and may stay open until 2500; this stops at 2499.
    runtime.wait(999ms);
    EXPECT_THAT(parts.open(), ElementsAre("a"));
}

TEST_F(Pad, ATimeOutMayFreeAStrokeWhoseTimerIsDueInTheSamePass) {
    pad->brushDown("late", newPoint(50, 50));
    dots(1, 7);
    // A weak pointer, so that the test does not itself keep the stroke alive.
    const std::weak_ptr<DisplayObject> oldest = parts.liveLayer().children().front();
    // All eight strokes began at the same moment, so one jump makes their timers due together.
    // Ending "late" gives an eighth finished stroke, one more than can be undone, so one is
    // flattened and freed in the middle of the pass.
    runtime.jump(1s);
    EXPECT_TRUE(oldest.expired());
    EXPECT_THAT(parts.open(), IsEmpty());
    EXPECT_EQ(screen.at(10, 10), BLACK);
}

TEST_F(Pad, ABackgroundPictureIsSqueezedToFitAndLiesBelowTheStrokes) {
    dots(1, 1);
    const auto wide = picture(800, 300, 0x0000FF);
    wide->bitmapData()->fillRect({400, 0, 400, 300}, 0x00FF00);
    pad->background(wide);
    // Only the width is too large: 800 is halved to 400 while 300 stays. The edge between the
    // colours moves from 400 to 200.
    EXPECT_EQ(painted(), (PixelRect{0, 0, 400, 300}));
    EXPECT_EQ(screen.at(199, 299), 0x0000FF);
    EXPECT_EQ(screen.at(200, 299), 0x00FF00);
    EXPECT_EQ(screen.at(10, 10), BLACK);
}

TEST_F(Pad, SetDimensionsSizesTheBackgroundAndLaterStrokesOnly) {
    pad->brushDown("before", newPoint(300, 300));
    pad->setDimensions(200, 100);
    pad->brushDown("after", newPoint(150, 50));
    pad->brushMove("after", newPoint(250, 50));
    pad->brushMove("before", newPoint(350, 300));
    EXPECT_EQ(screen.at(199, 99), ORANGE);
    EXPECT_EQ(screen.at(199, 100), WHITE);
    // The later stroke is cut off at the new width of 200, while the earlier one still paints at x
    // 350.
    EXPECT_EQ(screen.at(199, 50), BLACK);
    EXPECT_EQ(screen.at(200, 50), WHITE);
    EXPECT_EQ(screen.at(350, 300), BLACK);

    const auto large = picture(500, 500, BLACK);
    pad->background(large);
    // The limit is still the 400 that the pad was made with, not the new dimensions.
    EXPECT_EQ(large->width(), 400);
    EXPECT_EQ(large->height(), 400);
}

TEST(PadMemory, FollowsWhatIsPaintedAndIsFreedAtOnce) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap figures";
#endif
    // Large blocks are mapped separately and missing from `uordblks`, so `hblkhd` is added.
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    const FakeRuntime runtime;
    const double atStart = heap();
    QuillPad pad(3840, 2035);
    for (int n = 1; n <= 17; ++n) {
        pad.brushDown("1", newPoint(100, 100 * n));
        pad.brushMove("1", newPoint(1100, 100 * n));
    }
    pad.brushUp("1");
    // One full layer of four-byte pixels would take 3840 × 2035 × 4 bytes, about 31 MB. The lower
    // bound proves that the paint shows up in the figures at all.
    EXPECT_THAT(heap() - atStart, testing::AllOf(testing::Gt(1e6), testing::Lt(8e6)));
    pad.clear();
    // The pad is still alive here, so the memory was given back by `clear` and not by a
    // destructor.
    EXPECT_LT(heap() - atStart, 2e5);
}

TEST(PadPicture, IsWhatSlowAndObviousPaintingGives) {
    for (const double ratio : {1.0, 0.66}) {
        // Pad and model get equal seeds, so they draw the same random numbers as long as both ask
        // for them in the same order.
        FakeRuntime runtime({.random = seededRandom(7)});
        Screen screen(203, 141);
        const auto pad = screen.add<QuillPad>(203, 141);
        pad->ratio(ratio);
        PadModel model(203, 141, ratio, seededRandom(7));

        std::mt19937 dice(42);
        const auto roll = [&](int sides) { return static_cast<int>(dice() % sides); };
        for (int step = 0; step < 800; ++step) {
            const std::string id = std::to_string(roll(4));
            // From -30 to 229.9 across and to 169.9 down, so strokes also run over and beyond all
            // four edges.
            const double x = roll(2600) / 10.0 - 30;
            const double y = roll(2000) / 10.0 - 30;
            const int action = roll(100);
            // Of 100 rolls, 25 begin a stroke, 55 move, 7 end one, 7 wait, 5 undo and 1 clears.
            // With just four ids, strokes are often begun again while open.
            if (action < 25) {
                model.style = std::array{QuillPad::SMALL_BRUSH, QuillPad::LARGE_BRUSH,
                                         QuillPad::PEN_BRUSH, QuillPad::ERASER_BRUSH}[roll(4)];
                pad->brushStyle(model.style);
                pad->brushDown(id, newPoint(x, y)), model.down(id, x, y);
            } else if (action < 80) {
                pad->brushMove(id, newPoint(x, y)), model.move(id, x, y);
            } else if (action < 87) {
                pad->brushUp(id), model.up(id);
            } else if (action < 94) {
                // One such wait leaves a stroke open, but two without paint between them pass the
                // one-second limit.
                runtime.wait(600ms), model.wait(600);
            } else if (action < 99) {
                pad->undo(), model.undo();
            } else {
                pad->clear(), model.clear();
            }
            // Stops at the first difference, since the steps after it would only repeat the error.
            ASSERT_TRUE(screen.shown().equals(model.picture()))
                << "step " << step << ", ratio " << ratio;
        }
        // Makes sure that the run did flatten strokes; otherwise a match would say nothing about
        // that path.
        EXPECT_GT(model.flattenedEver, 20);
    }
}
