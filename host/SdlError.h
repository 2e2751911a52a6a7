#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace host {

/// A failure of the SDL call just made, with SDL's reason added.
struct SdlError : std::runtime_error {
    explicit SdlError(const std::string& what) : runtime_error(what + ": " + SDL_GetError()) {}
};

}  // namespace host
