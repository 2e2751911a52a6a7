#include "host/EventLoop.h"

#include <chrono>
#include <thread>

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
        sleep();
        // Input comes before timers: a move that waited in the queue still saves its stroke.
        handleEvents();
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

void EventLoop::sleep() {
    // Nothing can be shown before the next frame, so until then events may as well gather in the
    // queue: waking for each of ten fingers' moves costs more than painting them.
    std::this_thread::sleep_for(_pacer.nextFrame() - _runtime.now());
    SDL_PumpEvents();
    if (_stage.needsRepaint() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;

    if (const auto due = _runtime.timers().nextDue()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - _runtime.now());
        if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
    } else {
        SDL_WaitEvent(nullptr);
    }
}

void EventLoop::handleEvents() {
    _input.cancelLostTouches();
    SDL_Event event;
    while (!_application.exiting() &&
           SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        handle(event);
    }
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
