/*
 * Starts an Xorg server with a dummy screen and a touch panel, and plays fingers on that panel
 * through the socket of the inputtest driver. The constructor writes the configuration, starts the
 * server and then connects, in that order, as each step needs the one before. A touch is sent as
 * an event followed by a request to synchronise, and the call returns when the driver has
 * answered. Switching and detaching go through the xinput command instead.
 */
#include "TouchScreen.h"

#include <X11/extensions/XI2.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xorg/xf86-input-inputtest-protocol.h>

#include <fstream>
#include <stdexcept>

namespace {

template <class Message>
void send(int panel, xf86ITEventType type, Message message) {
    message.header = {sizeof message, type};
    // MSG_NOSIGNAL turns a connection that was hung up into an error here, where SIGPIPE would end
    // the whole test program.
    if (::send(panel, &message, sizeof message, MSG_NOSIGNAL) != sizeof message) {
        throw std::runtime_error("the touch panel does not listen");
    }
}

template <class Response>
void await(int panel) {
    Response response{};
    // Only the arrival of a complete answer counts; its contents are not looked at.
    if (recv(panel, &response, sizeof response, MSG_WAITALL) != sizeof response) {
        throw std::runtime_error("the touch panel does not answer");
    }
}

}  // namespace

TouchScreen::TouchScreen(int width, int height)
    : _width(width),
      _height(height),
      _folder(std::filesystem::temp_directory_path() /
              ("inkwell-touch-" + std::to_string(getpid()))) {
    std::filesystem::create_directory(_folder);
    writeConfiguration();
    _server.emplace(std::vector<std::string>{"/usr/lib/xorg/Xorg", "-config", _folder / "xorg.conf",
                                             "-logfile", _folder / "xorg.log", "-novtswitch",
                                             "-sharevts"});
    connect();
}

TouchScreen::~TouchScreen() {
    // The server goes first, since its log and the panel's socket lie in the folder that is
    // removed last.
    _server.reset();
    close(_panel);
    std::filesystem::remove_all(_folder);
}

void TouchScreen::down(int finger, platform::Point at) const {
    touch(XI_TouchBegin, finger, at);
}

void TouchScreen::move(int finger, platform::Point at) const {
    touch(XI_TouchUpdate, finger, at);
}

void TouchScreen::up(int finger, platform::Point at) const {
    touch(XI_TouchEnd, finger, at);
}

void TouchScreen::tap(int finger, platform::Point at) const {
    down(finger, at);
    up(finger, at);
}

void TouchScreen::switchOff() const {
    xinput("disable");
}

void TouchScreen::switchOn() {
    xinput("enable");
    close(_panel);  // the driver hung up when it was switched off
    connect();
}

void TouchScreen::detach() const {
    xinput("float");
}

void TouchScreen::xinput(const char* command) const {
    Process xinput({"xinput", command, "panel"}, {_server->setting()});
    // An empty status, from a command that did not end in time, also differs from 0 and throws.
    if (xinput.exitStatus() != 0) throw std::runtime_error("xinput failed: " + xinput.errors());
}

void TouchScreen::writeConfiguration() const {
    // Paths are streamed with quotation marks around them, which the SocketPath option relies on.
    // For 640 by 480 the mode's numbers are 640 648 656 664 and 480 481 482 483.
    std::ofstream(_folder / "xorg.conf") << R"(
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoAddGPU" "false"
EndSection
Section "Device"
  Identifier "memory"
  Driver "dummy"
  VideoRam 65536
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 1-1000
  VertRefresh 1-1000
  Modeline "mode" 50 )" << _width << ' ' << _width + 8
                                         << ' ' << _width + 16 << ' ' << _width + 24 << ' '
                                         << _height << ' ' << _height + 1 << ' ' << _height + 2
                                         << ' ' << _height + 3 << R"(
EndSection
Section "Screen"
  Identifier "screen"
  Device "memory"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Modes "mode"
    Virtual )" << _width << ' ' << _height
                                         << R"(
  EndSubSection
EndSection
Section "InputDevice"
  Identifier "panel"
  Driver "inputtest"
  Option "DeviceType" "Touch"
  Option "TouchCount" "10"
  Option "SocketPath" )" << _folder / "panel"
                                         << R"(
EndSection
Section "ServerLayout"
  Identifier "layout"
  Screen "screen"
  InputDevice "panel"
EndSection
)";
}

void TouchScreen::connect() {
    sockaddr_un address{.sun_family = AF_UNIX};
    (_folder / "panel").string().copy(address.sun_path, sizeof address.sun_path - 1);
    _panel = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The socket exists only once the server has loaded the driver, so connecting is retried. If
    // it never succeeds, the send below throws.
    eventually([&] {
        return ::connect(_panel, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    });

    xf86ITEventClientVersion version{};
    version.major = XF86IT_PROTOCOL_VERSION_MAJOR;
    version.minor = XF86IT_PROTOCOL_VERSION_MINOR;
    send(_panel, XF86IT_EVENT_CLIENT_VERSION, version);
    await<xf86ITResponseServerVersion>(_panel);
}

void TouchScreen::touch(int type, int finger, platform::Point at) const {
    constexpr double PANEL_UNITS = 65536;
    xf86ITEventTouch event{};
    event.touchid = finger + 1;
    event.touch_type = type;
    // The two lowest bits mark the first two valuators, x and y, as present.
    event.valuators.mask[0] = 0b11;
    // The panel counts 65536 units across the screen, whatever its size: x = 320 on a width of 640
    // becomes 32768.
    event.valuators.valuators[0] = at.x * PANEL_UNITS / _width;
    event.valuators.valuators[1] = at.y * PANEL_UNITS / _height;
    send(_panel, XF86IT_EVENT_TOUCH, event);
    // Without this wait, a mouse click or a command sent next over another connection could
    // overtake the touch.
    send(_panel, XF86IT_EVENT_WAIT_FOR_SYNC, xf86ITEventWaitForSync{});
    await<xf86ITResponseSyncFinished>(_panel);
}
