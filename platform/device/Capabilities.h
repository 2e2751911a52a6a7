/*
 * Looks the facts up in the current runtime at each call, and so throws when there is none.
 */
#pragma once

#include "platform/device/Runtime.h"

/// The current runtime's device facts.
namespace platform::Capabilities {

// The view points into the runtime's own string and must not be used after that runtime is gone.
inline std::string_view cpuArchitecture() {
    return Runtime::current().world().device.cpuArchitecture;
}

inline double screenResolutionX() {
    return Runtime::current().world().device.screenResolutionX;
}

inline double screenResolutionY() {
    return Runtime::current().world().device.screenResolutionY;
}

}  // namespace platform::Capabilities
