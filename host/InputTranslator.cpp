#include "host/InputTranslator.h"

namespace host {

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
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            onFinger(event.tfinger);
            break;
        default:
            break;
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

void InputTranslator::onFinger(const SDL_TouchFingerEvent& finger) {
    const std::pair key{finger.touchId, finger.fingerId};
    if (finger.type == SDL_FINGERDOWN &&
        SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        _touchPointIds[key] = static_cast<int>(++_touchesBegun);
    }
    const auto known = _touchPointIds.find(key);
    if (known == _touchPointIds.end()) return;

    const platform::Point at = _window.fingerPosition(finger);
    if (finger.type == SDL_FINGERDOWN) {
        _router.touchBegin(known->second, at);
    } else if (finger.type == SDL_FINGERMOTION) {
        _router.touchMove(known->second, at);
    } else {
        _router.touchEnd(known->second, at);
        _touchPointIds.erase(known);
    }
}

}  // namespace host
