#include "host/Window.h"

#include <cmath>

#include "host/SdlError.h"
#include "host/XInputProbe.h"

namespace host {

using platform::Point;

namespace {

/// Undoes SDL's division of a touch coordinate by `span`. The float it yields can fall a hair
/// short of a whole number, which would put the touch on the pixel before.
double unnormalise(float share, int span) {
    const double position = double{share} * span;
    const double whole = std::round(position);
    return static_cast<float>(whole / span) == share ? whole : position;
}

}  // namespace

Window::Window(const Desktop& desktop, const char* title) : _isX11(desktop.isX11()) {
    if (SDL_GetDisplayBounds(0, &_display) != 0) throw SdlError("no usable display");
    // Without a window manager nobody enlarges the window, so it is born at the screen's size.
    _window.reset(SDL_CreateWindow(
        title, _display.x, _display.y, _display.w, _display.h,
        SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!_window) throw SdlError("cannot open a window");
    // A presenter may make SDL build the window anew; once shown, that would be a loss of focus.
    _presenter = Presenter::create(*_window, _isX11);
    SDL_ShowWindow(_window.get());
}

platform::PixelPoint Window::screenResolution() const {
    const Point corner = toPixels({1.0 * _display.w, 1.0 * _display.h});
    return {static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y))};
}

int Window::maxTouchPoints() const {
    // SDL does not tell how many fingers a screen follows. This is the usual number, not a limit.
    constexpr int FINGERS = 10;
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (isTouchScreen(SDL_GetTouchDevice(i))) return FINGERS;
    }
    return 0;
}

bool Window::isTouchScreen(SDL_TouchID device) const {
    return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT &&
           (!_isX11 || xInputDelivers(*_window, device));
}

void Window::refresh(platform::Stage& stage) const {
    const SDL_Point pixels = sizeInPixels();
    stage.resize(pixels.x, pixels.y);
}

Point Window::mousePosition(int x, int y) const {
    return toPixels({1.0 * x, 1.0 * y});
}

Point Window::fingerPosition(const SDL_TouchFingerEvent& finger) const {
    // SDL divides by the window's size on Wayland, and by one less on X11.
    const int less = _isX11 ? 1 : 0;
    return toPixels(
        {unnormalise(finger.x, size().x - less), unnormalise(finger.y, size().y - less)});
}

SDL_Point Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

SDL_Point Window::sizeInPixels() const {
    SDL_Point size{};
    SDL_GetWindowSizeInPixels(_window.get(), &size.x, &size.y);
    return size;
}

/// On a scaled Wayland output one unit of the window is more than one pixel.
Point Window::toPixels(Point inWindow) const {
    const SDL_Point units = size();
    const SDL_Point pixels = sizeInPixels();
    return {inWindow.x * pixels.x / units.x, inWindow.y * pixels.y / units.y};
}

}  // namespace host
