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

private:
    void onButton(const SDL_MouseButtonEvent& button);
    void onFinger(const SDL_TouchFingerEvent& finger);

    const Window& _window;
    platform::InputRouter _router;

    /// SDL names a finger by two 64-bit numbers; a touch point id has 32 bits.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _touchPointIds;
    std::uint32_t _touchesBegun = 0;
};

}  // namespace host
