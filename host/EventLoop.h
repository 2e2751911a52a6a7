#pragma once

#include <SDL.h>

#include "host/CameraFeed.h"
#include "host/InputTranslator.h"
#include "host/Window.h"
#include "platform/device/Runtime.h"
#include "platform/time/FramePacer.h"

namespace host {

/// Sleeps until an event, a timer or a frame is due, delivers it, and shows what changed.
class EventLoop {
public:
    EventLoop(platform::Runtime& runtime, platform::Stage& stage, Window& window,
              CameraFeed& camera, int frameRate);

    /// Returns when the application exits or is told to quit.
    void run();

    /// These two may be called from any thread.
    static void wake();
    static void requestQuit();

private:
    void sleep();
    void handleEvents();
    void handle(const SDL_Event& event);
    void onWindow(const SDL_WindowEvent& event);
    void onKey(const SDL_Keysym& key);
    void applyIdleMode() const;

    platform::Runtime& _runtime;
    platform::NativeApplication& _application;
    platform::Stage& _stage;
    Window& _window;
    CameraFeed& _camera;
    InputTranslator _input;
    platform::FramePacer _pacer;
};

}  // namespace host
