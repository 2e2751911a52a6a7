#pragma once

#include "platform/events/EventDispatcher.h"

namespace platform {

enum class SystemIdleMode { NORMAL, KEEP_AWAKE };

/// The application as the system sees it. The host raises life-cycle and key events on it, and
/// carries out what it asks for.
class NativeApplication final : public EventDispatcher {
public:
    /// The current runtime's application object.
    static NativeApplication& nativeApplication();

    SystemIdleMode systemIdleMode = SystemIdleMode::NORMAL;

    /// Ends the application with status 0, before any further event is delivered.
    void exit() { _exiting = true; }
    bool exiting() const { return _exiting; }

    /// Raises `ACTIVATE` or `DEACTIVATE` when this is a change. It starts in the background.
    void foreground(bool inForeground);

private:
    bool _exiting = false;
    bool _inForeground = false;
};

}  // namespace platform
