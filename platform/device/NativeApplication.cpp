/*
 * Finds the current runtime's application object and announces its moves between foreground and
 * background.
 */
#include "platform/device/NativeApplication.h"

#include "platform/device/Runtime.h"

namespace platform {

NativeApplication& NativeApplication::nativeApplication() {
    return Runtime::current().application();
}

void NativeApplication::foreground(bool inForeground) {
    if (inForeground == _inForeground) return;
    // Set before the event, so that a listener calling `foreground` again is compared with the new
    // state.
    _inForeground = inForeground;
    dispatchEvent(Event(inForeground ? Event::ACTIVATE : Event::DEACTIVATE));
}

}  // namespace platform
