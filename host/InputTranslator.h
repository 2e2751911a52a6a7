#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>

#include "host/Window.h"
#include "platform/input/InputRouter.h"

namespace host {

/// Hands SDL's mouse and finger events, one for one, to a stage's input router.
class InputTranslator {
public:
    InputTranslator(const Window& window, platform::Stage& stage)
        : _window(window), _router(stage) {}

    /// Ignores events of other kinds.
    void translate(const SDL_Event& event);

    /// Ends the touches whose lift will never come, as when their screen was unplugged. No event
    /// tells of that, so call it before each run of events.
    void cancelLostTouches();

private:
    struct Touch {
        int id;
        platform::Point at;
    };

    /// SDL names a finger by two 64-bit numbers; a touch point id has 32 bits.
    using Touches = std::map<std::pair<SDL_TouchID, SDL_FingerID>, Touch>;

    void onButton(const SDL_MouseButtonEvent& button);
    void onFingerDown(const SDL_TouchFingerEvent& finger);
    void onFingerMotion(const SDL_TouchFingerEvent& finger);
    void onFingerUp(const SDL_TouchFingerEvent& finger);
    Touches::iterator cancel(Touches::iterator touch);

    const Window& _window;
    platform::InputRouter _router;
    Touches _touches;
    std::uint32_t _touchesBegun = 0;
};

}  // namespace host
