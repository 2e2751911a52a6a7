/*
 * Builds the application's objects, runs the event loop over them and turns the outcome into an
 * exit status. The order in `runOrThrow` matters, since later objects use earlier ones and are
 * destroyed before them. Errors travel as exceptions up to `run`, which prints them.
 */
#include "host/Run.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "assets/StageSettings.h"
#include "host/CameraFeed.h"
#include "host/Desktop.h"
#include "host/EventLoop.h"
#include "host/QuitSignals.h"
#include "host/Window.h"
#include "platform/device/Runtime.h"
#include "platform/raster/SizeError.h"
#include "shell/Inkwell.h"

namespace host {
namespace {

void addInkwell(platform::Stage& stage, platform::PixelPoint screen) {
    try {
        stage.addChild(std::make_shared<Inkwell>());
    } catch (const platform::SizeError&) {
        throw std::runtime_error("a screen of " + std::to_string(screen.x) + " x " +
                                 std::to_string(screen.y) + " pixels is too small to paint on");
    }
}

void runOrThrow(std::string_view cpuArchitecture) {
    // Has to precede whatever may start a thread. A thread with the signals unblocked could
    // receive one, and its default action ends the process.
    QuitSignals::hold();
    const Desktop desktop;
    const QuitSignals signals(EventLoop::requestQuit);
    Window window(desktop, "Inkwell");

    const platform::PixelPoint screen = window.screenResolution();
    // Shared by the runtime, where `Camera::getCamera` finds it, and the feed below.
    const auto camera = std::make_shared<platform::Camera>();
    platform::Runtime runtime({.device = {.screenResolutionX = 1.0 * screen.x,
                                          .screenResolutionY = 1.0 * screen.y,
                                          .maxTouchPoints = window.maxTouchPoints(),
                                          .cpuArchitecture = std::string(cpuArchitecture)},
                               .camera = camera});
    // The runtime must exist by now, because `Runtime::current` throws without one.
    platform::Stage stage(assets::STAGE);
    addInkwell(stage, screen);

    CameraFeed feed(*camera, EventLoop::wake);
    EventLoop(runtime, stage, window, feed, assets::STAGE.frameRate).run();
}

}  // namespace

int run(std::string_view cpuArchitecture) {
    try {
        runOrThrow(cpuArchitecture);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Unwinding has already destroyed the window and everything else in `runOrThrow`.
        std::cerr << "inkwell: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace host
