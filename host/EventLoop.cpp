#include "host/EventLoop.h"

#include <algorithm>
#include <chrono>

#include "platform/input/KeyboardEvent.h"

namespace host {

using namespace platform;

namespace {

void post(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

}  // namespace

EventLoop::EventLoop(Runtime& runtime, Stage& stage, Window& window, CameraFeed& camera,
                     int frameRate)
    : _runtime(runtime),
      _application(runtime.application()),
      _stage(stage),
      _window(window),
      _camera(camera),
      _input(window, stage),
      _pacer(frameRate) {}

void EventLoop::run() {
    _window.refresh(_stage);
    while (true) {
        // Input comes before timers: a move that waited in the queue still saves its stroke.
        handleEvents(millisecondsToSleep());
        if (_application.exiting()) return;
        _runtime.timers().tick(_runtime.now());
        _camera.deliver();
        applyIdleMode();
        if (_stage.needsRepaint() && _pacer.admit(_runtime.now())) _window.present(_stage);
    }
}

void EventLoop::wake() {
    post(SDL_USEREVENT);
}

void EventLoop::requestQuit() {
    post(SDL_QUIT);
}

int EventLoop::millisecondsToSleep() {
    constexpr int FOREVER = -1;
    std::optional<Instant> due = _runtime.timers().nextDue();
    if (_stage.needsRepaint()) due = std::min(due.value_or(Instant::max()), _pacer.nextFrame());
    if (!due) return FOREVER;
    const auto left = std::max(*due - _runtime.now(), Instant::duration::zero());
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

void EventLoop::handleEvents(int timeout) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, timeout)) return;
    do {
        handle(event);
    } while (!_application.exiting() && SDL_PollEvent(&event));
}

void EventLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _application.exit();
            break;
        case SDL_WINDOWEVENT:
            onWindow(event.window);
            break;
        case SDL_KEYDOWN:
            onKey(event.key.keysym);
            break;
        default:
            _input.translate(event);
            break;
    }
}

void EventLoop::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _window.refresh(_stage);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _application.foreground(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        default:
            break;
    }
}

void EventLoop::onKey(const SDL_Keysym& key) {
    // There may be no window manager to hear the one, and the window hides the terminal that would
    // hear the other.
    const bool altF4 = key.sym == SDLK_F4 && (key.mod & KMOD_ALT);
    const bool ctrlC = key.sym == SDLK_c && (key.mod & KMOD_CTRL);
    if (altF4 || ctrlC) {
        _application.exit();
    } else {
        _application.dispatchEvent(
            KeyboardEvent(key.sym == SDLK_AC_BACK ? KeyboardEvent::BACK : key.sym));
    }
}

void EventLoop::applyIdleMode() const {
    if (_application.systemIdleMode == SystemIdleMode::KEEP_AWAKE && SDL_IsScreenSaverEnabled()) {
        SDL_DisableScreenSaver();
    }
}

}  // namespace host
