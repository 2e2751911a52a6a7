#pragma once

#include <filesystem>
#include <optional>

#include "XServer.h"

/// A real Xorg with a screen in memory and a ten-finger touch panel that the test works.
class TouchScreen {
public:
    /// The width must be a multiple of 8.
    TouchScreen(int width, int height);
    ~TouchScreen();

    const XServer& server() const { return *_server; }

    void down(int finger, platform::Point at) const;
    void move(int finger, platform::Point at) const;
    void up(int finger, platform::Point at) const;
    void tap(int finger, platform::Point at) const;

    void switchOff() const;
    void switchOn();

    /// Leaves the panel on, but attached to no pointer.
    void detach() const;

private:
    void xinput(const char* command) const;
    void writeConfiguration() const;
    void connect();
    void touch(int type, int finger, platform::Point at) const;

    int _width;
    int _height;
    std::filesystem::path _folder;
    std::optional<XServer> _server;
    int _panel = -1;
};
