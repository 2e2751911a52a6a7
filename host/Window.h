#pragma once

#include <SDL.h>

#include <memory>

#include "host/Desktop.h"
#include "host/Presenter.h"
#include "platform/display/Stage.h"

namespace host {

/// The one full-screen window, and the map between its coordinates and the screen's pixels.
class Window {
public:
    /// Throws `SdlError`.
    Window(const Desktop& desktop, const char* title);

    platform::PixelPoint screenResolution() const;

    /// 0 without a touch screen.
    int maxTouchPoints() const;

    /// A touchpad is not one, nor is a screen that is switched off or gone.
    bool isTouchScreen(SDL_TouchID device) const;

    /// Sizes the stage to the window and marks all of it for repainting. Call it before the first
    /// frame, and whenever the window was resized or uncovered.
    void refresh(platform::Stage& stage) const;

    /// Repaints the stage's damage and sends just that to the screen. Throws `SdlError`.
    void present(platform::Stage& stage) { _presenter->present(stage); }

    platform::Point mousePosition(int x, int y) const;
    platform::Point fingerPosition(const SDL_TouchFingerEvent& finger) const;

private:
    SDL_Point size() const;
    SDL_Point sizeInPixels() const;
    platform::Point toPixels(platform::Point inWindow) const;

    bool _isX11;
    SDL_Rect _display{};
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<Presenter> _presenter;
};

}  // namespace host
