/*
 * Tests the finished application through its input and its pixels: layout, tools, strokes, menu,
 * camera picture and life cycle. The two fixtures start it on a 640 by 480 device, one with a
 * touch panel and one with a mouse only, and choose the pen first. In the pad's lists, open holds
 * strokes still being drawn and live holds ended ones that undo can take back, the latest last.
 * Orange stands for unpainted ground throughout.
 */
#include <gmock/gmock.h>

#include "App.h"
#include "platform/raster/SizeError.h"

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct WithFingers : testing::Test, App {
    WithFingers() : App({640, 480, 10}) { tap(menu.on(PEN)); }
};

struct WithMouse : testing::Test, App {
    WithMouse() : App({640, 480, 0}) { click(menu.on(PEN)); }
};

/// Red on its left half, blue on its right.
Image flag(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // An odd width gives the extra column to blue.
        for (int x = 0; x < width; ++x)
            *image.raster().at(x, y) = x < width / 2 ? 0xFFFF0000 : 0xFF0000FF;
    }
    return image;
}

}  // namespace

TEST(MenuBar, KeepsItsExtentWhereverTheMarkerStands) {
    const MenuBar bar;
    const Rectangle marker = bar.selectionBox->bounds();
    EXPECT_NEAR(marker.left(), 100 - 2.65, 1e-9);
    EXPECT_NEAR(marker.right(), 100 + 50.4, 1e-9);
    EXPECT_NEAR(marker.top(), -2.25, 1e-9);
    EXPECT_NEAR(marker.bottom(), 50.05, 1e-9);
    // The marker reaches from 2.65 left of its x to 50.4 right of it. Between 50 and 200 it
    // therefore stays within 47.35 and 250.4, inside the bar's 300, and must not change the width.
    for (const double x : {50, 100, 150, 200}) {
        bar.selectionBox->x(x);
        EXPECT_EQ(bar.width(), 300);
        EXPECT_NEAR(bar.height(), 82.35, 1e-9);
    }
}

TEST(Layout, FollowsTheScreen) {
    // Below a width of 400 the bar is 300 wide and takes 85 of the height; from 400 on it is 450
    // wide and takes 125. It is centred, so its x is (321 - 300) / 2 = 10.5 and, where it is wider
    // than the screen, (400 - 450) / 2 = -25.
    const struct {
        double width, height, padHeight, barX, barWidth;
        int dabWidth;
    } cases[] = {
        {320, 480, 395, 10, 300, 26},   {321, 480, 395, 10.5, 300, 26},
        {399, 480, 395, 49.5, 300, 26}, {400, 480, 355, -25, 450, 40},
        {768, 1024, 899, 159, 450, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        App app({c.width, c.height});
        const auto& layers = app.inkwell->children();
        ASSERT_THAT(layers, SizeIs(3));
        EXPECT_EQ(layers[0]->width(), c.width);
        EXPECT_EQ(layers[0]->height(), c.padHeight);
        EXPECT_EQ(layers[1]->x(), c.barX);
        EXPECT_EQ(layers[1]->y(), c.padHeight);
        EXPECT_EQ(layers[1]->width(), c.barWidth);

        app.click({100, 100});
        // A dab 26 wide around 100 covers 87 to 112: its first pixel is painted and 113 is bare.
        // This pins the width exactly.
        EXPECT_NE(app.screen.at(100 - c.dabWidth / 2, 100), ORANGE);
        EXPECT_EQ(app.screen.at(100 + c.dabWidth / 2, 100), ORANGE);
    }
    // These heights are just what the bar takes at each size, which leaves a pad of height 0.
    EXPECT_THROW(App({320, 85}), SizeError);
    EXPECT_THROW(App({400, 125}), SizeError);
}

TEST_F(WithFingers, EachToolMovesTheMarkerAndChangesTheTipOfLaterStrokes) {
    const struct {
        Button button;
        int dabWidth;
    } tools[] = {{SMALL_BRUSH, 16}, {ERASER, 50}, {PEN, 6}, {LARGE_BRUSH, 40}};
    // The fixture has already chosen the pen, so that is where the marker stands at first.
    Button before = PEN;
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.button);
        tap(menu.on(tool.button));
        EXPECT_EQ(colorAt(menu.markerOn(tool.button)), MARKER_RED);
        // Looks at the button the marker has left, and remembers the new one for the next round.
        EXPECT_EQ(colorAt(menu.markerOn(std::exchange(before, tool.button))), WHITE);

        tap({100, 100});
        EXPECT_NE(screen.at(100 - tool.dabWidth / 2, 100), ORANGE);
        EXPECT_EQ(screen.at(100 + tool.dabWidth / 2, 100), ORANGE);
        // Gives the next tool bare ground; the remains of a wider dab would hide a narrower one.
        tap(menu.on(CLEAR));
    }
}

TEST_F(WithFingers, AllOfAButtonsSquareIsOneButton) {
    // From a bare corner onto the icon, and in the corner that the marker overhangs.
    tap(menu.on(SMALL_BRUSH));
    // A button is 50 units square, so 49.9 is still on it. Pressing in a corner and lifting on the
    // icon must count as one click, which shows as exactly one stroke undone.
    for (const Point corner : {Point{0, 0}, {49.9, 0}, {0, 49.9}, {49.9, 49.9}}) {
        tap({100, 100});
        tap({200, 100});
        const std::size_t before = pad.live().size();
        input.touchBegin(1, menu.on(UNDO, corner.x, corner.y));
        input.touchEnd(1, menu.on(UNDO));
        EXPECT_THAT(pad.live(), SizeIs(before - 1));
    }
}

TEST_F(WithFingers, TheMarkerAndTheVideoLetTouchesThrough) {
    // One unit above the bar, where the marker sticks out over the pad. The second touch lands in
    // the corner that is kept for the camera's picture.
    input.touchBegin(1, menu.on(PEN, 20, -1));
    input.touchBegin(2, {10, 10});
    EXPECT_THAT(pad.open(), ElementsAre("1", "2"));
}

TEST_F(WithFingers, EachFingerPaintsItsOwnStroke) {
    input.touchBegin(1, {100, 100});
    input.touchBegin(-2, {100, 200});
    input.touchMove(1, {150, 100});
    input.touchEnd(1, {150, 100});
    tap(menu.on(ERASER));
    // This stroke was begun with the pen and goes on in black, although the eraser has been chosen
    // since.
    input.touchMove(-2, {200, 200});
    // The finger has been lifted, so its move must neither paint nor open a stroke.
    input.touchMove(1, {200, 100});
    EXPECT_THAT(pad.open(), ElementsAre("-2"));
    EXPECT_EQ(screen.at(150, 100), BLACK);
    EXPECT_EQ(screen.at(200, 200), BLACK);
    EXPECT_EQ(screen.at(200, 100), ORANGE);
}

TEST_F(WithFingers, UndoEndsEveryStrokeAndTakesBackTheOneBegunFirst) {
    for (const int finger : {1, 2, 3}) input.touchBegin(finger, {100.0 * finger, 100});
    tap(menu.on(UNDO));
    // The strokes are ended from the newest to the oldest, so live is 3, 2, 1 for a moment. Undo
    // takes the last, which is the stroke begun first.
    EXPECT_THAT(pad.live(), ElementsAre("3", "2"));
    EXPECT_THAT(pad.open(), IsEmpty());
}

TEST_F(WithFingers, ARepeatedIdEndsEveryOpenStroke) {
    // The second press with id 1 first ends 2 and then the old 1, and only then opens a new stroke
    // under the same id.
    for (const int finger : {1, 2, 1}) input.touchBegin(finger, {100, 100});
    EXPECT_THAT(pad.live(), ElementsAre("2", "1"));
    EXPECT_THAT(pad.open(), ElementsAre("1"));
}

TEST_F(WithFingers, LiftingOnAButtonEndsTheStrokeAndClicksNothing) {
    input.touchBegin(1, {100, 100});
    input.touchBegin(2, {200, 100});
    input.touchMove(2, menu.on(CLEAR));
    input.touchEnd(2, menu.on(CLEAR));
    // The release belongs to the pad, where the finger went down. Had Clear been clicked, the
    // ended stroke would be gone.
    EXPECT_THAT(pad.live(), ElementsAre("2"));

    // Id 2 is free again, so this press does not count as a repeated one and finger 1 keeps its
    // stroke.
    input.touchBegin(2, {300, 100});
    EXPECT_THAT(pad.open(), ElementsAre("1", "2"));
}

TEST_F(WithFingers, TheMouseOnlyWorksTheMenu) {
    tap({100, 100});
    click({200, 200});
    // Still just the finger's stroke: with a touch panel the mouse paints nothing.
    EXPECT_THAT(pad.live(), SizeIs(1));
    click(menu.on(UNDO));
    EXPECT_THAT(pad.live(), IsEmpty());
}

TEST_F(WithMouse, ReleasingOnTheMenuStopsThePainting) {
    // A move without a pressed button; the pixel at 50 has to stay bare.
    input.mouseMove({50, 100});
    input.mouseDown({100, 100});
    input.mouseMove({150, 100});
    input.mouseMove(menu.on(CLEAR));
    input.mouseUp(menu.on(CLEAR));
    input.mouseMove({200, 100});
    // The mouse's stroke goes by the id 1024. That it is still there shows that letting go over
    // Clear did not click it.
    EXPECT_THAT(pad.live(), ElementsAre("1024"));
    EXPECT_EQ(screen.at(50, 100), ORANGE);
    EXPECT_EQ(screen.at(150, 100), BLACK);
    EXPECT_EQ(screen.at(200, 100), ORANGE);
}

TEST_F(WithMouse, ClearLeavesTheMouseStrokeOpen) {
    input.mouseDown({100, 100});
    // A finger does the tapping because the mouse is busy with its stroke. Clear ends the strokes
    // of fingers, but this one must stay open.
    tap(menu.on(CLEAR));
    EXPECT_THAT(pad.open(), ElementsAre("1024"));
}

TEST(CameraCorner, ShowsAnyPictureAt320By240AboveThePaintAndNothingWithout) {
    const auto camera = std::make_shared<Camera>();
    App app({640, 480, 10}, camera);
    // Paints beneath the place of the camera's picture, to see that the picture hides the dab and
    // gives it back.
    app.tap({20, 20});
    const Picture painting = app.screen.shown();

    // The sizes include one that fits, a wider shape, a larger and a tiny one. All must fill
    // exactly 320 by 240: {319, 239} is the last pixel inside, and one step further either way is
    // bare.
    for (const PixelPoint size : {PixelPoint{320, 240}, {320, 180}, {1280, 720}, {16, 9}}) {
        camera->picture(flag(size.x, size.y));
        EXPECT_EQ(app.screen.at(0, 0), 0xFF0000);
        EXPECT_EQ(app.screen.at(20, 20), 0xFF0000);
        EXPECT_EQ(app.screen.at(319, 239), 0x0000FF);
        EXPECT_EQ(app.screen.at(320, 239), ORANGE);
        EXPECT_EQ(app.screen.at(319, 240), ORANGE);
        EXPECT_TRUE(app.screen.shown().equals(app.screen.renderedAfresh()));

        // An empty picture takes the video away, and the painting must return unharmed.
        camera->picture({});
        EXPECT_TRUE(app.screen.shown().equals(painting));
    }
}

TEST(LifeCycle, OnlyAnArmDeviceStaysAwakeAndQuits) {
    for (const std::string architecture : {"ARM", "arm", "x86"}) {
        for (const bool byKey : {true, false}) {
            App app({320, 480, 0, architecture});
            NativeApplication& application = app.runtime.application();
            // Losing the foreground quits an ARM device, but only after it has been in front; the
            // check after the keys proves that this call did nothing.
            application.foreground(false);  // it has not been in front yet
            application.foreground(true);
            for (const unsigned code : {16777237, 16777239, 22})
                application.dispatchEvent(KeyboardEvent(code));
            EXPECT_FALSE(application.exiting());
            EXPECT_EQ(application.systemIdleMode == SystemIdleMode::KEEP_AWAKE,
                      architecture == "ARM");

            // Two separate ways to quit, each tried on a fresh application. The other codes above
            // must not have the effect of this one.
            byKey ? application.dispatchEvent(KeyboardEvent(16777238))
                  : application.foreground(false);
            EXPECT_EQ(application.exiting(), architecture == "ARM");
        }
    }
}
