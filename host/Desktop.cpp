#include "host/Desktop.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "host/WaylandProbe.h"

namespace host {

namespace {

/// Of SDL's drivers only two show anything. The user may choose between them in the usual way.
const char* driversToTry() {
    if (!waylandIsUsable()) return "x11";
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    return wanted && std::string_view(wanted).starts_with("wayland") ? "wayland,x11"
                                                                     : "x11,wayland";
}

}  // namespace

Desktop::Desktop() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driversToTry(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");  // a full screen has no frame
    SDL_SetHint(SDL_HINT_APP_NAME, "Inkwell");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The input router makes the clicks for all fingers; SDL's would double the first finger's.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        throw std::runtime_error(
            "no usable display: an X11 or Wayland session with input is needed");
    }
    _driver = SDL_GetCurrentVideoDriver();

    // Nothing is typed here, so no input method or on-screen keyboard should come up.
    SDL_StopTextInput();
}

Desktop::~Desktop() {
    SDL_Quit();
}

int Desktop::maxTouchPoints() {
    // SDL does not tell how many fingers a screen follows. This is the usual number, not a limit.
    constexpr int FINGERS = 10;
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT)
            return FINGERS;
    }
    return 0;
}

}  // namespace host
