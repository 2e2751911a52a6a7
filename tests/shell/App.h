/*
 * Puts the application together on a fake runtime, a screen in memory and an input router, for
 * tests to inherit from or hold. Input goes in through the router, and results are read from the
 * screen's pixels or from the strokes that pad exposes.
 */
#pragma once

#include "FakeRuntime.h"
#include "MenuPlaces.h"
#include "PadParts.h"
#include "Screen.h"
#include "platform/input/InputRouter.h"
#include "shell/Inkwell.h"

/// The whole application on a made-up device, without a real screen.
struct App {
    // The model in the random test is given the same seed, so both draw the same sequence of
    // colours.
    static constexpr unsigned COLOR_SEED = 5;

    explicit App(const platform::DeviceFacts& device,
                 std::shared_ptr<platform::Camera> camera = nullptr)
        : App(device, std::move(camera), static_cast<int>(device.screenResolutionX),
              static_cast<int>(device.screenResolutionY)) {}

    // The default finger differs from the ids that tests hold down, because a second press with an
    // open id ends the open strokes.
    void tap(platform::Point at, int finger = 99) {
        input.touchBegin(finger, at);
        input.touchEnd(finger, at);
    }

    void click(platform::Point at) {
        input.mouseDown(at);
        input.mouseUp(at);
    }

    platform::Color colorAt(platform::Point at) {
        return screen.at(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    // Declaration order is construction order: the runtime comes first and goes last, and the
    // shell needs the screen to be added to.
    FakeRuntime runtime;
    Screen screen;
    MenuPlaces menu;
    std::shared_ptr<Inkwell> inkwell = screen.add<Inkwell>();
    // Relies on the pad being the shell's lowest layer. The cast is to a reference, so another
    // type there throws instead of giving null.
    PadParts pad{dynamic_cast<const PadParts::Container&>(*inkwell->children().at(0))};
    platform::InputRouter input{screen.stage};

private:
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of std::function.
    App(const platform::DeviceFacts& device, std::shared_ptr<platform::Camera> camera, int width,
        int height)
        : runtime(
              {.random = seededRandom(COLOR_SEED), .device = device, .camera = std::move(camera)}),
          screen(width, height),
          menu(width, height) {}
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
};
