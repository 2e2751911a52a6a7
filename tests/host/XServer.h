#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Process.h"
#include "platform/geometry/Point.h"
#include "platform/raster/Color.h"

/// An X server of the test's own, without a window manager, and a user's eyes and hands on it.
class XServer {
public:
    /// The command that starts a server with a mouse and a keyboard only.
    static std::vector<std::string> xvfb(int width, int height, int depth = 24);

    /// Throws if the server does not come up.
    explicit XServer(std::vector<std::string> command);
    ~XServer();

    const std::string& name() const { return _name; }

    /// The environment setting that sends a program to this server.
    std::string setting() const { return "DISPLAY=" + _name; }

    platform::Color colorAt(platform::Point at) const;

    /// The title and size of the window that has the keyboard, as in "Name 320x480".
    std::string describeFocus() const;

    void moveMouse(platform::Point to) const;
    void mouseButton(bool down, unsigned button = 1) const;
    void click(platform::Point at, unsigned button = 1) const;

    /// Presses the keys, named as X names them, in order, and lets go of them.
    void pressKeys(const std::vector<std::string>& names) const;

    /// Does what a window manager's close button does to the window that has the keyboard.
    void closeFocus() const;

    /// Puts a window over part of the screen, gives it the keyboard, and takes it away again.
    void coverBriefly() const;

    /// Arms the screen saver for one second, stays idle for longer, and says whether it came on.
    bool screenSaverComesOn() const;

private:
    struct Connection;  // keeps Xlib's macros out of the tests

    Process _process;
    std::string _name;
    std::unique_ptr<Connection> _x;
};

/// Waits for a pixel to take on a colour.
testing::AssertionResult shows(const XServer& server, platform::Point at, platform::Color color);
