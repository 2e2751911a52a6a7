#pragma once

#include <SDL.h>

namespace host {

/// Whether the X server that shows `window` passes on the input of `device`. SDL also lists
/// devices that are disabled or attached to no pointer. False if the server does not say.
bool xInputDelivers(SDL_Window& window, SDL_TouchID device);

}  // namespace host
