#pragma once

#include <SDL.h>

#include <memory>

#include "platform/display/Stage.h"

namespace host {

/// A way of getting a stage's pixels into a window, which must outlive it. Failures throw
/// `SdlError`.
class Presenter {
public:
    /// The cheapest way that works for this window.
    static std::unique_ptr<Presenter> create(SDL_Window& window, bool onX11);

    virtual ~Presenter() = default;

    /// Repaints the stage's damage and sends just that. After the window has changed its size,
    /// the whole stage must be damaged.
    virtual void present(platform::Stage& stage) = 0;
};

}  // namespace host
