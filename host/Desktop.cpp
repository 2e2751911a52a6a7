#include "host/Desktop.h"

#include <SDL.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/WaylandProbe.h"

namespace host {
namespace {

/// Those of the video drivers that the user allows which can show anything; the others are the
/// invisible ones that SDL would silently fall back on.
std::string usableDrivers() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    std::istringstream allowed(chosen && *chosen ? chosen : "x11,wayland");
    std::string usable;
    for (std::string name; std::getline(allowed, name, ',');) {
        if (name == "x11" || (name == "wayland" && waylandIsUsable())) usable += name + ',';
    }
    return usable;
}

}  // namespace

Desktop::Desktop() {
    const std::string drivers = usableDrivers();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");  // a full screen has no frame
    SDL_SetHint(SDL_HINT_APP_NAME, "Inkwell");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The input router makes the clicks for all fingers; SDL's would double the first finger's.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

    if (drivers.empty() || SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        throw std::runtime_error(
            "no usable display: an X11 or Wayland session with input is needed");
    }
    _isX11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";

    // Nothing is typed here, so no input method or on-screen keyboard should come up.
    SDL_StopTextInput();
}

Desktop::~Desktop() {
    SDL_Quit();
}

}  // namespace host
