#pragma once

#include "platform/device/MultitouchInputMode.h"
#include "platform/device/Runtime.h"

/// The device's touch screen, and how its touches are delivered.
namespace platform::Multitouch {

/// 0 where there is no touch screen.
inline int maxTouchPoints() {
    return Runtime::current().world().device.maxTouchPoints;
}

inline MultitouchInputMode inputMode() {
    return Runtime::current().inputMode;
}

inline void inputMode(MultitouchInputMode mode) {
    Runtime::current().inputMode = mode;
}

}  // namespace platform::Multitouch
