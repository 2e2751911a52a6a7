/*
 * Keeps the path of objects under each open press, so that the release can go to what was pressed
 * and a click can be judged afterwards. While touch events are not wanted, a finger that comes
 * down with no mouse press open is led through the mouse methods until it ends. Further fingers
 * then send no touch events, yet can still click. A release takes the stored press out before it
 * dispatches anything.
 */
#include "platform/input/InputRouter.h"

#include <utility>

#include "platform/input/MouseEvent.h"
#include "platform/input/Multitouch.h"
#include "platform/input/TouchEvent.h"

namespace platform {
namespace {

bool touchEventsWanted() {
    return Multitouch::inputMode() == MultitouchInputMode::TOUCH_POINT;
}

}  // namespace

void InputRouter::mouseDown(Point at) {
    _stage.pointer(at);
    InteractiveObject& target = _stage.targetAt(at);
    _mousePress = target.bubblingPath();
    target.dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN));
}

void InputRouter::mouseMove(Point at) {
    _stage.pointer(at);
    _stage.targetAt(at).dispatchEvent(MouseEvent(MouseEvent::MOUSE_MOVE));
}

void InputRouter::mouseUp(Point at) {
    // The release runs first, so its listeners may already have changed what lies under the point
    // when the click is judged.
    clickIfStillOn(releaseMouse(at), at);
}

void InputRouter::touchBegin(int id, Point at) {
    // An open mouse press must not be overwritten, so a second finger gets an entry of its own.
    if (!touchEventsWanted() && _mousePress.empty()) {
        _fingerAsMouse = id;
        mouseDown(at);
        return;
    }
    InteractiveObject& target = _stage.targetAt(at);
    _touchPresses[id] = target.bubblingPath();
    if (touchEventsWanted()) target.dispatchEvent(TouchEvent(TouchEvent::TOUCH_BEGIN, id, at));
}

void InputRouter::touchMove(int id, Point at) {
    if (id == _fingerAsMouse) {
        mouseMove(at);
    } else if (touchEventsWanted()) {
        _stage.targetAt(at).dispatchEvent(TouchEvent(TouchEvent::TOUCH_MOVE, id, at));
    }
}

void InputRouter::touchEnd(int id, Point at) {
    clickIfStillOn(releaseTouch(id, at), at);
}

void InputRouter::touchCancel(int id, Point at) {
    releaseTouch(id, at);
}

InputRouter::Press InputRouter::releaseMouse(Point at) {
    _stage.pointer(at);
    Press press = std::exchange(_mousePress, {});
    receiverOf(press, at).dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP));
    return press;
}

InputRouter::Press InputRouter::releaseTouch(int id, Point at) {
    if (id == _fingerAsMouse) {
        _fingerAsMouse.reset();
        return releaseMouse(at);
    }
    // An unknown id yields an empty press here: the release goes to what lies under the point, and
    // nothing is clicked.
    Press press = std::move(_touchPresses[id]);
    _touchPresses.erase(id);
    if (touchEventsWanted()) {
        receiverOf(press, at).dispatchEvent(TouchEvent(TouchEvent::TOUCH_END, id, at));
    }
    return press;
}

/// What was pressed may be gone by now, like a stroke that was undone under the finger. Then the
/// nearest of its containers stands in for it.
EventDispatcher& InputRouter::receiverOf(const Press& press, Point at) {
    for (const auto& pressed : press) {
        auto* object = dynamic_cast<DisplayObject*>(pressed.get());
        if (object && object->stage() == &_stage) return *object;
    }
    return _stage.targetAt(at);
}

void InputRouter::clickIfStillOn(const Press& press, Point at) {
    InteractiveObject& target = _stage.targetAt(at);
    // Only the front counts, which is the pressed object itself. A container that stands in for it
    // gets the release but no click.
    if (!press.empty() && press.front().get() == &target) {
        target.dispatchEvent(MouseEvent(MouseEvent::CLICK));
    }
}

}  // namespace platform
