// The program on a real touch panel that comes, goes and misbehaves.

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>

#include "MenuPlaces.h"
#include "Picture.h"
#include "ProgramInProcess.h"
#include "TouchScreen.h"

namespace {

std::atomic<SDL_TouchDeviceType> panelType;

/// What unplugging and plugging in again does on Wayland: a finger's lift never comes, and the
/// next finger may come down under the same name. Here a move is made to tell of the latter.
int loseLifts(void* /*data*/, SDL_Event* event) {
    if (event->type == SDL_FINGERMOTION) event->type = SDL_FINGERDOWN;
    return event->type != SDL_FINGERUP;
}

struct TouchDevices : testing::Test {
    void SetUp() override { panelType = SDL_TOUCH_DEVICE_DIRECT; }

    /// In either mode the mouse works the menu, so the marker tells when the click has been seen.
    bool mousePaints() const {
        x.click(menu.on(PEN));
        x.click({100, 300});
        x.click(menu.on(ERASER));
        EXPECT_TRUE(shows(x, menu.markerOn(ERASER), MARKER_RED));
        x.click(menu.on(PEN));
        EXPECT_TRUE(shows(x, menu.markerOn(PEN), MARKER_RED));
        return x.colorAt({100, 300}) == BLACK;
    }

    TouchScreen screen{640, 480};
    const XServer& x = screen.server();
    const MenuPlaces menu{640, 480};
};

struct StartedWithPanel : TouchDevices, testing::WithParamInterface<bool> {
    /// Either way, the panel is on afterwards and the pen is chosen.
    void SetUp() override {
        TouchDevices::SetUp();
        if (!GetParam()) screen.switchOff();
        inkwell.emplace(x);
        if (!GetParam()) screen.switchOn();
        screen.tap(0, menu.on(PEN));
        ASSERT_TRUE(shows(x, menu.markerOn(PEN), MARKER_RED));
    }

    std::optional<ProgramInProcess> inkwell;
};

}  // namespace

TEST_F(TouchDevices, TheMousePaintsUnlessATouchScreenCanDeliverTouches) {
    const struct {
        const char* panel;
        std::function<void()> prepare;
        bool mousePaints;
    } steps[] = {
        {"on", [] {}, false},
        {"off", [&] { screen.switchOff(); }, true},
        {"on again", [&] { screen.switchOn(); }, false},
        {"a touchpad", [] { panelType = SDL_TOUCH_DEVICE_INDIRECT_RELATIVE; }, true},
        {"detached",
         [&] {
             panelType = SDL_TOUCH_DEVICE_DIRECT;
             screen.detach();
         },
         true},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(shows(x, {5, 245}, BLACK));
        step.prepare();
        const ProgramInProcess inkwell(x);
        EXPECT_EQ(mousePaints(), step.mousePaints) << step.panel;
    }
}

TEST_P(StartedWithPanel, AFingerWhoseLiftIsLostClicksNothingAndBlocksNobody) {
    SDL_SetEventFilter(loseLifts, nullptr);
    screen.tap(0, {100, 300});
    ASSERT_TRUE(shows(x, {100, 300}, BLACK));
    x.moveMouse({200, 300});

    screen.tap(0, menu.on(CLEAR));
    screen.down(0, {300, 300});
    screen.move(0, {400, 300});
    ASSERT_TRUE(shows(x, {400, 300}, BLACK));
    for (const double dab : {100, 300}) {
        EXPECT_TRUE(shows(x, {dab, 300}, BLACK));
        EXPECT_EQ(x.colorAt({dab + 50, 300}), ORANGE);
    }
}

TEST_P(StartedWithPanel, AFingerThatOnlyKeepsStillIsNotLost) {
    screen.down(0, menu.on(ERASER));
    screen.tap(1, menu.on(SMALL_BRUSH));
    ASSERT_TRUE(shows(x, menu.markerOn(SMALL_BRUSH), MARKER_RED));
    screen.up(0, menu.on(ERASER));
    EXPECT_TRUE(shows(x, menu.markerOn(ERASER), MARKER_RED));
}

TEST_P(StartedWithPanel, AFingerOnAPanelThatIsSwitchedOffClicksNothing) {
    screen.tap(0, {100, 300});
    screen.down(0, menu.on(CLEAR));
    screen.switchOff();
    x.click(menu.on(ERASER));
    ASSERT_TRUE(shows(x, menu.markerOn(ERASER), MARKER_RED));
    EXPECT_TRUE(shows(x, {100, 300}, BLACK));
}

INSTANTIATE_TEST_SUITE_P(, StartedWithPanel, testing::Bool(),
                         [](const auto& on) { return on.param ? "On" : "Off"; });

// Stands in for SDL's, since the X server's test driver cannot play a touchpad.
SDL_TouchDeviceType SDL_GetTouchDeviceType(SDL_TouchID /*touchID*/) {
    return panelType;
}
