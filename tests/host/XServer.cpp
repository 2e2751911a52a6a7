/*
 * Runs an X server as a child process and plays the user in front of it. The constructor starts
 * the process, reads the display number from its output and opens one Xlib connection, which the
 * other methods share. Mouse and key input goes in through the XTest extension, while pixels,
 * focus and screen saver state are read back with ordinary requests. Methods that send input or
 * touch windows end with a sync, so the server has handled their requests on return, though the
 * program under test may not have reacted yet.
 */
#include "XServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/scrnsaver.h>

#include <stdexcept>
#include <utility>

struct XServer::Connection {
    explicit Connection(const std::string& name)
        : owner(XOpenDisplay(name.c_str()), XCloseDisplay) {
        if (!display) throw std::runtime_error("cannot connect to " + name);
    }

    Window root() const { return XDefaultRootWindow(display); }
    // Waits until the server has worked through all requests sent so far. False keeps events that
    // have already arrived in the queue.
    void sync() const { XSync(display, False); }

    Window focus() const {
        Window window = 0;
        int revert = 0;
        XGetInputFocus(display, &window, &revert);
        return window;
    }

    // Must stay above display, whose initializer reads it: members are initialized in the order of
    // their declaration. When opening fails the pointer is null, and unique_ptr then skips
    // XCloseDisplay.
    std::unique_ptr<Display, decltype(&XCloseDisplay)> owner;
    Display* display = owner.get();
};

namespace {

std::vector<std::string> withOurOptions(std::vector<std::string> command) {
    // The server picks a free display and prints its number when it is ready.
    command.insert(command.end(), {"-noreset", "-nolisten", "tcp", "-displayfd", "1"});
    return command;
}

}  // namespace

std::vector<std::string> XServer::xvfb(int width, int height, int depth) {
    return {"Xvfb", "-screen", "0",
            std::to_string(width) + 'x' + std::to_string(height) + 'x' + std::to_string(depth)};
}

XServer::XServer(std::vector<std::string> command) : _process(withOurOptions(std::move(command))) {
    // The number is complete only once its newline is there; stopping at the first digits could
    // take 1 for 12. A server that has exited ends the wait early.
    eventually([&] { return _process.output().ends_with('\n') || !_process.running(); });
    if (_process.output().empty()) throw std::runtime_error("no X server: " + _process.errors());
    // stoi stops at the newline, so "7\n" gives the name ":7".
    _name = ':' + std::to_string(std::stoi(_process.output()));
    _x = std::make_unique<Connection>(_name);
}

// Defined here because the header only declares Connection, and unique_ptr needs the whole type to
// delete it. Members go in reverse order, so the connection closes before the server process is
// let go.
XServer::~XServer() = default;

platform::Color XServer::colorAt(platform::Point at) const {
    const std::unique_ptr<XImage, void (*)(XImage*)> image(
        XGetImage(_x->display, _x->root(), static_cast<int>(at.x), static_cast<int>(at.y), 1, 1,
                  AllPlanes, ZPixmap),
        [](XImage* done) { XDestroyImage(done); });
    // The deleter above is a lambda because XDestroyImage is a macro and has no address.
    const unsigned long pixel = XGetPixel(image.get(), 0, 0);
    platform::Color color = 0;
    for (const unsigned long mask : {image->red_mask, image->green_mask, image->blue_mask}) {
        // Scales each channel to 0..255 whatever its position and width. With the mask 0xFF00, the
        // pixel 0x123456 gives 0x3400 * 255 / 0xFF00 = 0x34; a full 5-bit or 6-bit channel gives
        // 255 too.
        color = color << 8 | static_cast<platform::Color>((pixel & mask) * 255 / mask);
    }
    return color;
}

std::string XServer::describeFocus() const {
    const Window window = _x->focus();
    // Neither value is a real window, and asking for the title of one would be an X error.
    if (window == None || window == PointerRoot) return "";
    XTextProperty title{};
    XGetWMName(_x->display, window, &title);
    const std::unique_ptr<unsigned char, decltype(&XFree)> text(title.value, XFree);
    XWindowAttributes facts{};
    XGetWindowAttributes(_x->display, window, &facts);
    return std::string(text.get(), text.get() + title.nitems) + ' ' + std::to_string(facts.width) +
           'x' + std::to_string(facts.height);
}

void XServer::moveMouse(platform::Point to) const {
    XTestFakeMotionEvent(_x->display, 0, static_cast<int>(to.x), static_cast<int>(to.y),
                         CurrentTime);
    _x->sync();
}

void XServer::mouseButton(bool down, unsigned button) const {
    XTestFakeButtonEvent(_x->display, button, down, CurrentTime);
    _x->sync();
}

void XServer::click(platform::Point at, unsigned button) const {
    moveMouse(at);
    mouseButton(true, button);
    mouseButton(false, button);
}

// Holds all the keys down together before letting go of the first, so {"Control_L", "c"} works as
// a shortcut. The releases come in the same order as the presses.
void XServer::pressKeys(const std::vector<std::string>& names) const {
    for (const bool down : {true, false}) {
        for (const std::string& name : names) {
            const KeyCode key = XKeysymToKeycode(_x->display, XStringToKeysym(name.c_str()));
            XTestFakeKeyEvent(_x->display, key, down, CurrentTime);
        }
    }
    _x->sync();
}

void XServer::closeFocus() const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = _x->focus();
    event.xclient.message_type = XInternAtom(_x->display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(_x->display, "WM_DELETE_WINDOW", False));
    // With an empty event mask the message goes to the client that created the window, whatever
    // events it has selected.
    XSendEvent(_x->display, event.xclient.window, False, NoEventMask, &event);
    _x->sync();
}

void XServer::coverBriefly() const {
    const Window cover =
        XCreateSimpleWindow(_x->display, _x->root(), 0, 0, 300, 300, 0, 0, 0x00FF00);
    // Without a window manager the window is mapped at once. That matters for the next request,
    // since X refuses the focus to a window that is not viewable.
    XMapRaised(_x->display, cover);
    // RevertToNone means that no window has the keyboard once the cover is destroyed; it does not
    // go back to the one that had it before.
    XSetInputFocus(_x->display, cover, RevertToNone, CurrentTime);
    XDestroyWindow(_x->display, cover);
    _x->sync();
}

bool XServer::screenSaverComesOn() const {
    XSetScreenSaver(_x->display, 1, 0, PreferBlanking, AllowExposures);
    XResetScreenSaver(_x->display);
    XScreenSaverInfo saver{};
    eventually([&] {
        XScreenSaverQueryInfo(_x->display, _x->root(), &saver);
        // The saver is due after 1000 ms. If it is still off after 2500 ms without input,
        // something holds it back, and the wait can end with false.
        return saver.state == ScreenSaverOn || saver.idle > 2500;
    });
    return saver.state == ScreenSaverOn;
}

testing::AssertionResult shows(const XServer& server, platform::Point at, platform::Color color) {
    if (eventually([&] { return server.colorAt(at) == color; })) return testing::AssertionSuccess();
    // The pixel is read again for the message, so this is its colour after the wait.
    return testing::AssertionFailure(testing::Message()
                                     << "at " << at.x << ", " << at.y << " stays " << std::hex
                                     << server.colorAt(at));
}
