/*
 * Turns SDL's mouse and finger events into calls on the input router, at positions mapped by the
 * window. A finger that comes down gets an entry in `_touches`, which holds the id that the router
 * knows it by and its latest position. Motion and lift look the entry up and do nothing without
 * one. An entry leaves the map through a lift or through `cancel`, and the router is told either
 * way.
 */
#include "host/InputTranslator.h"

#include <algorithm>
#include <vector>

namespace host {
namespace {

bool isDown(SDL_TouchID device, SDL_FingerID finger) {
    for (int i = 0; i < SDL_GetNumTouchFingers(device); ++i) {
        if (SDL_GetTouchFinger(device, i)->id == finger) return true;
    }
    return false;
}

// Only peeks, so the events stay queued for `translate`. SDL numbers the lift between down and
// motion, so the range takes in all three kinds.
bool hasEventsWaiting(SDL_TouchID device, SDL_FingerID finger) {
    const auto peek = [](SDL_Event* into, int most) {
        return SDL_PeepEvents(into, most, SDL_PEEKEVENT, SDL_FINGERDOWN, SDL_FINGERMOTION);
    };
    // Without a buffer SDL just counts. It gives -1 on failure, which as a vector's size would be
    // enormous.
    const int count = std::max(0, peek(nullptr, 0));
    std::vector<SDL_Event> waiting(count);
    peek(waiting.data(), count);
    return std::ranges::any_of(waiting, [&](const SDL_Event& event) {
        return event.tfinger.touchId == device && event.tfinger.fingerId == finger;
    });
}

}  // namespace

void InputTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            _router.mouseMove(_window.mousePosition(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            onButton(event.button);
            break;
        case SDL_FINGERDOWN:
            onFingerDown(event.tfinger);
            break;
        case SDL_FINGERMOTION:
            onFingerMotion(event.tfinger);
            break;
        case SDL_FINGERUP:
            onFingerUp(event.tfinger);
            break;
        default:
            break;
    }
}

void InputTranslator::cancelLostTouches() {
    // It is the finger that is asked for: a screen plugged in again may get its old number back.
    for (auto touch = _touches.begin(); touch != _touches.end();) {
        const auto [device, finger] = touch->first;
        // A finger already off the screen may still have its lift in the queue. Cancelling it now
        // would leave that lift without an entry and turn a normal end into a cancel.
        const bool lost = !isDown(device, finger) && !hasEventsWaiting(device, finger);
        touch = lost ? cancel(touch) : std::next(touch);
    }
}

void InputTranslator::onButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const platform::Point at = _window.mousePosition(button.x, button.y);
    if (button.state == SDL_PRESSED) {
        _router.mouseDown(at);
    } else {
        _router.mouseUp(at);
    }
}

void InputTranslator::onFingerDown(const SDL_TouchFingerEvent& finger) {
    // Fingers on a touchpad get no entry here, so their later motions and lifts are dropped too.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    cancelLostTouches();  // one of them may still be acting as the mouse
    const std::pair name{finger.touchId, finger.fingerId};
    // The finger is down again under its old name, so the call above may have kept the old entry.
    // It has to go, because `emplace` does not replace an existing one.
    if (const auto lost = _touches.find(name); lost != _touches.end()) cancel(lost);

    // Ids count up from 1, so a finger that reuses a name still gets a new id.
    const Touch touch{static_cast<int>(++_touchesBegun), _window.fingerPosition(finger)};
    _touches.emplace(name, touch);
    _router.touchBegin(touch.id, touch.at);
}

void InputTranslator::onFingerMotion(const SDL_TouchFingerEvent& finger) {
    const auto known = _touches.find({finger.touchId, finger.fingerId});
    if (known == _touches.end()) return;
    Touch& touch = known->second;
    // Kept for `cancel`, which has no event to take a position from.
    touch.at = _window.fingerPosition(finger);
    _router.touchMove(touch.id, touch.at);
}

void InputTranslator::onFingerUp(const SDL_TouchFingerEvent& finger) {
    const auto known = _touches.find({finger.touchId, finger.fingerId});
    if (known == _touches.end()) return;
    // An X server makes up lifts for the fingers on a screen that it loses.
    if (_window.isTouchScreen(finger.touchId)) {
        _router.touchEnd(known->second.id, _window.fingerPosition(finger));
        _touches.erase(known);
    } else {
        cancel(known);
    }
}

InputTranslator::Touches::iterator InputTranslator::cancel(Touches::iterator touch) {
    _router.touchCancel(touch->second.id, touch->second.at);
    return _touches.erase(touch);
}

}  // namespace host
