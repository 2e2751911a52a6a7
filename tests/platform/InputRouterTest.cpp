/*
 * Tests which objects hear mouse and touch input and when a click results. Each test feeds raw
 * presses, moves and releases to a router over a stage with two squares side by side, then
 * compares the event names that each square recorded, in order. The cases cover both touch modes,
 * releases away from the press, missing presses, cancelled touches and pressed objects that
 * vanish.
 */
#include "platform/input/InputRouter.h"

#include <gmock/gmock.h>

#include "FakeRuntime.h"
#include "Recorder.h"
#include "Screen.h"
#include "platform/display/Sprite.h"
#include "platform/input/MouseEvent.h"
#include "platform/input/Multitouch.h"
#include "platform/input/TouchEvent.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Point ON_LEFT{10, 10};
constexpr Point ON_RIGHT{60, 10};

std::shared_ptr<Sprite> addSquare(DisplayObjectContainer& parent, double x) {
    auto square = std::make_shared<Sprite>();
    // No fill is begun: the tests count on the bare rectangle being hit all the same.
    square->graphics().drawRect(0, 0, 50, 50);
    square->x(x);
    parent.addChild(square);
    return square;
}

Recorder recordInput(EventDispatcher& source) {
    return {
        source,
        {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
         TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END}};
}

// The order of the members matters: the runtime exists before anything else, and the router and
// the squares need the stage.
struct Routing : testing::Test {
    FakeRuntime runtime;
    Screen screen{100, 100};
    InputRouter router{screen.stage};
    std::shared_ptr<Sprite> left = addSquare(screen.stage, 0);
    Recorder onLeft = recordInput(*left);
    // Only the stage owns the right square; the recorder is given a plain reference to it.
    Recorder onRight = recordInput(*addSquare(screen.stage, 50));
};

}  // namespace

TEST_F(Routing, MovesGoToWhatIsUnderThemAndTheReleaseToWhatWasPressed) {
    Multitouch::inputMode(MultitouchInputMode::TOUCH_POINT);
    router.mouseDown(ON_LEFT);
    router.touchBegin(7, ON_LEFT);
    router.mouseMove(ON_RIGHT);
    router.touchMove(7, ON_RIGHT);
    router.mouseUp(ON_RIGHT);
    // The place of a release does not choose its receiver, so even a point that is on no square
    // reaches the left one. No click follows, since the finger did not end on what it pressed.
    router.touchEnd(7, {-5, NAN});
    EXPECT_THAT(onLeft.heard, ElementsAre("mouseDown", "touchBegin", "mouseUp", "touchEnd"));
    EXPECT_THAT(onRight.heard, ElementsAre("mouseMove", "touchMove"));
}

TEST_F(Routing, AContainerHearsTheReleaseWhenThePressedChildIsGone) {
    const auto removedButAlive = addSquare(*left, 0);
    for (const bool destroyed : {true, false}) {
        // In the first round the stage tree holds the only reference to the new child, so removing
        // it destroys it. In the second, removedButAlive is still held by the test. The container
        // must hear the release both times.
        left->addChild(destroyed ? addSquare(*left, 0) : removedButAlive);
        router.mouseDown(ON_LEFT);
        left->removeChild(*left->children().back());
        router.mouseUp(ON_RIGHT);
    }
    EXPECT_THAT(onLeft.heard, ElementsAre("mouseDown", "mouseUp", "mouseDown", "mouseUp"));
    EXPECT_THAT(onRight.heard, IsEmpty());
}

TEST_F(Routing, AReleaseWithoutAPressClicksNothing) {
    Multitouch::inputMode(MultitouchInputMode::TOUCH_POINT);
    router.touchBegin(1, ON_LEFT);
    router.touchEnd(1, ON_LEFT);
    // The second end finds no press: it is still delivered to the square under it, but makes no
    // click. The same goes for the mouse release that follows.
    router.touchEnd(1, ON_LEFT);
    router.mouseUp(ON_LEFT);
    EXPECT_THAT(onLeft.heard,
                ElementsAre("touchBegin", "touchEnd", "click", "touchEnd", "mouseUp"));
}

// Sets no input mode and relies on NONE being in force.
TEST_F(Routing, WithoutTouchEventsTheFirstFingerIsTheMouseAndOthersStillClick) {
    router.touchBegin(1, ON_LEFT);
    router.touchBegin(2, ON_RIGHT);
    router.touchMove(1, {20, 30});
    router.touchMove(2, ON_RIGHT);
    router.touchEnd(2, ON_RIGHT);
    // Finger 2 was last at y = 10, so 30 shows that only finger 1 moves the mouse.
    EXPECT_EQ(left->mouseY(), 30);
    router.touchEnd(1, ON_LEFT);
    EXPECT_THAT(onLeft.heard, ElementsAre("mouseDown", "mouseMove", "mouseUp", "click"));
    EXPECT_THAT(onRight.heard, ElementsAre("click"));
}

TEST_F(Routing, ACancelledTouchIsReleasedButClicksNothingInEitherMode) {
    for (const auto mode : {MultitouchInputMode::NONE, MultitouchInputMode::TOUCH_POINT}) {
        Multitouch::inputMode(mode);
        router.touchBegin(1, ON_LEFT);
        router.touchCancel(1, ON_LEFT);
        // In mode NONE this finger must become the mouse in its turn, which shows that the
        // cancelled one has given up that role.
        router.touchBegin(2, ON_RIGHT);
        router.touchEnd(2, ON_RIGHT);
    }
    EXPECT_THAT(onLeft.heard, ElementsAre("mouseDown", "mouseUp", "touchBegin", "touchEnd"));
    EXPECT_THAT(onRight.heard,
                ElementsAre("mouseDown", "mouseUp", "click", "touchBegin", "touchEnd", "click"));
}
