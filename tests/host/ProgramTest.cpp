// Starts the real executable on real X servers, works it from outside and looks at the screen.

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "MenuPlaces.h"
#include "Picture.h"
#include "TouchScreen.h"
#include "platform/device/DeviceFacts.h"

using platform::Color;
using platform::Point;
using testing::MatchesRegex;

namespace {

/// The program, up and showing. Whatever else a test does, it must end cleanly and in silence.
/// The tests paint below y = 240, clear of any camera that the machine may have.
class Program : public Process {
public:
    explicit Program(const XServer& server, const char* executable = INKWELL)
        : Process({executable}, {server.setting()}) {
        // Only the part above the lowest sixteen bits is compared, because a screen of depth 16
        // cannot show every colour exactly.
        EXPECT_TRUE(eventually([&] { return server.colorAt({5, 245}) >> 16 == ORANGE >> 16; }));
    }

    // Runs before ~Process, while the output can still be read. For a program that has already
    // ended the signal does nothing and the stored status is checked.
    ~Program() {
        signal(SIGTERM);
        EXPECT_EQ(exitStatus(), 0);
        EXPECT_EQ(output() + errors(), "");
    }
};

}  // namespace

TEST(Program, PaintsUndoesAndClearsWithTheMouse) {
    const struct {
        int width, height, depth;
    } screens[] = {{320, 480, 24}, {1024, 768, 24}, {640, 480, 16}};
    for (const auto& [width, height, depth] : screens) {
        SCOPED_TRACE(width);
        const XServer x(XServer::xvfb(width, height, depth));
        const MenuPlaces menu(width, height);
        const Program inkwell(x);
        // Read from the screen, since at depth 16 it may differ from ORANGE.
        const Color orange = x.colorAt({5, 245});
        EXPECT_TRUE(shows(x, {width - 1.0, menu.top - 1.0}, orange));
        EXPECT_TRUE(shows(x, {width - 1.0, height - 1.0}, WHITE));
        EXPECT_EQ(x.describeFocus(),
                  "Inkwell " + std::to_string(width) + 'x' + std::to_string(height));

        x.click(menu.on(PEN));
        x.moveMouse({50, 280});
        x.mouseButton(true);
        x.moveMouse({250, 280});
        // The button is released on CLEAR after a drag that began on the canvas. That must not
        // count as a click, or the black expected at (60, 280) would be gone.
        x.moveMouse(menu.on(CLEAR));
        x.mouseButton(false);
        // The third mouse button must leave no paint, which the check for orange at this place
        // confirms.
        x.click({250, 320}, 3);
        x.click(menu.on(ERASER));
        x.click({150, 280});
        // Input is handled in order, so once the last click shows, the other pixels can be read
        // without waiting.
        ASSERT_TRUE(shows(x, {150, 280}, WHITE));
        EXPECT_EQ(x.colorAt({60, 280}), BLACK);
        EXPECT_EQ(x.colorAt({250, 320}), orange);

        // Takes back the eraser's click alone, so the line drawn before it is whole again.
        x.click(menu.on(UNDO));
        ASSERT_TRUE(shows(x, {150, 280}, BLACK));
        x.click(menu.on(CLEAR));
        ASSERT_TRUE(shows(x, {150, 280}, orange));
    }
}

TEST(Program, PaintsWithTenFingersOnThePixelsTheyTouch) {
    const TouchScreen screen(1024, 512);
    const XServer& x = screen.server();
    const MenuPlaces menu(1024, 512);
    const Program inkwell(x);

    // Some touches lie on the very start of their pixel, some near its end.
    const auto place = [](int finger, double y) {
        // Finger 0 touches at x = 40, finger 1 at 141.9 and finger 9 at 949.9. The odd ones must
        // paint as if they touched at the whole number.
        return Point{40 + 101 * finger + finger % 2 * 0.9, y};
    };
    screen.tap(0, menu.on(ERASER));
    // Separate loops keep all ten fingers down at the same time.
    for (int f = 0; f < 10; ++f) screen.down(f, place(f, 280));
    for (int f = 0; f < 10; ++f) screen.move(f, place(f, 331));
    for (int f = 0; f < 10; ++f) screen.up(f, place(f, 331));

    for (int f = 0; f < 10; ++f) {
        SCOPED_TRACE(f);
        const double middle = 40 + 101 * f;
        // A dab reaches from 25 pixels before its point to 24 after it. Moving from y = 280 to 331
        // thus whitens rows 255 to 355, and the four places outside lie one pixel beyond the
        // edges.
        ASSERT_TRUE(shows(x, {middle + 24, 355}, WHITE));
        EXPECT_TRUE(shows(x, {middle - 25, 255}, WHITE));
        for (const Point outside :
             {Point{middle - 26, 300}, {middle + 25, 300}, {middle, 254}, {middle, 356}}) {
            EXPECT_EQ(x.colorAt(outside), ORANGE);
        }
    }
}

TEST(Program, TakesEachTapOnceFromAnyFingerAndFromTheMouse) {
    const TouchScreen screen(640, 480);
    const XServer& x = screen.server();
    const MenuPlaces menu(640, 480);
    const Program inkwell(x);
    EXPECT_TRUE(shows(x, menu.markerOn(LARGE_BRUSH), MARKER_RED));

    screen.tap(0, menu.on(PEN));
    for (const double at : {100, 200, 300}) screen.tap(0, {at, 300});
    ASSERT_TRUE(shows(x, {300, 300}, BLACK));
    // One tap must undo one stroke. Were it taken twice, once as a touch and once as a mouse
    // click, the dab at 200 would vanish too, and the last check of this test would fail.
    screen.tap(0, menu.on(UNDO));
    screen.down(0, {400, 300});
    ASSERT_TRUE(shows(x, {400, 300}, BLACK));
    EXPECT_TRUE(shows(x, {300, 300}, ORANGE));

    // A second finger works the menu while the first still rests on the canvas.
    screen.tap(1, menu.on(UNDO));
    ASSERT_TRUE(shows(x, {400, 300}, ORANGE));
    screen.up(0, {400, 300});

    // With a touch screen present the mouse paints nothing, but it still works the menu. The
    // eraser's marker shows that both clicks have been handled before the canvas is read.
    x.click({500, 300});
    x.click(menu.on(ERASER));
    ASSERT_TRUE(shows(x, menu.markerOn(ERASER), MARKER_RED));
    EXPECT_EQ(x.colorAt({500, 300}), ORANGE);
    EXPECT_EQ(x.colorAt({200, 300}), BLACK);
}

TEST(Program, TakesNoMorePaintFromAFingerThatHasRestedForASecond) {
    const TouchScreen screen(640, 480);
    const XServer& x = screen.server();
    const Program inkwell(x);
    screen.tap(0, MenuPlaces(640, 480).on(PEN));
    screen.down(0, {100, 300});
    ASSERT_TRUE(shows(x, {100, 300}, BLACK));
    std::this_thread::sleep_for(std::chrono::seconds(1));

    // However slow the program is, another finger's dab shows that it has caught up.
    screen.tap(1, {400, 300});
    ASSERT_TRUE(shows(x, {400, 300}, BLACK));
    // If the rested stroke went on, this move would paint across x = 150.
    screen.move(0, {200, 300});
    screen.tap(1, {500, 300});
    ASSERT_TRUE(shows(x, {500, 300}, BLACK));
    EXPECT_EQ(x.colorAt({150, 300}), ORANGE);
}

TEST(Program, RepaintsAfterBeingCoveredAndLeavesTheScreenSaverAlone) {
    if (platform::BUILT_FOR == "ARM") GTEST_SKIP() << "on ARM it quits and stays awake instead";
    const XServer x(XServer::xvfb(640, 480));
    const Program inkwell(x);
    x.click(MenuPlaces(640, 480).on(PEN));
    x.click({100, 280});
    ASSERT_TRUE(shows(x, {100, 280}, BLACK));

    // The key that ends the program on ARM must have no effect here. The repainting below shows
    // that it is still running.
    x.pressKeys({"XF86Back"});
    x.coverBriefly();
    EXPECT_TRUE(shows(x, {200, 280}, ORANGE));
    EXPECT_TRUE(shows(x, {100, 280}, BLACK));
    EXPECT_TRUE(x.screenSaverComesOn());
}

TEST(Program, QuitsWhenAsked) {
    const XServer x(XServer::xvfb(640, 480));
    const struct {
        const char* executable;
        std::function<void(Program&)> ask;
    } ways[] = {
        {INKWELL, [](Program& program) { program.signal(SIGINT); }},
        {INKWELL, [&](Program&) { x.closeFocus(); }},
        {INKWELL,
         [&](Program&) {
             x.pressKeys({"Alt_L", "F4"});
         }},
        {INKWELL,
         [&](Program&) {
             x.pressKeys({"Control_L", "c"});
         }},
        {INKWELL_AS_ARM, [&](Program&) { x.pressKeys({"XF86Back"}); }},
        {INKWELL_AS_ARM, [&](Program&) { x.coverBriefly(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(&way - ways);
        // The previous program's window must be gone first, or its orange would make the next one
        // seem up before it is.
        ASSERT_TRUE(shows(x, {5, 245}, BLACK));
        Program inkwell(x, way.executable);
        way.ask(inkwell);
        // Waits for an end brought about by the request itself, before the destructor sends its
        // SIGTERM.
        EXPECT_EQ(inkwell.exitStatus(), 0);
    }
}

TEST(Program, KeepsTheScreenAwakeOnArm) {
    const XServer x(XServer::xvfb(640, 480));
    Program inkwell(x, INKWELL_AS_ARM);
    EXPECT_FALSE(x.screenSaverComesOn());
    // A program that had quit could not be what keeps the screen awake.
    EXPECT_TRUE(inkwell.running());
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    // At 125 rows this screen is below what the program accepts.
    const XServer tiny(XServer::xvfb(640, 125));
    const struct {
        std::string setting;
        const char* reason;
    } cases[] = {
        {"DISPLAY=", "no usable display"},
        {"SDL_VIDEODRIVER=offscreen", "no usable display"},
        {"SDL_VIDEODRIVER=dummy", "no usable display"},
        {tiny.setting(), "too small"},
    };
    for (const auto& c : cases) {
        // A plain Process, because Program would wait for a canvas that never shows. SDL's
        // offscreen and dummy drivers work without a display, so the program itself has to turn
        // them down.
        Process inkwell({INKWELL}, {c.setting});
        EXPECT_EQ(inkwell.exitStatus(), 1) << c.setting;
        // The expression must match the whole text, so a second line of output fails the test.
        EXPECT_THAT(inkwell.errors(),
                    MatchesRegex(std::string("inkwell: [^\n]*") + c.reason + "[^\n]*\n"));
    }
}
