#pragma once

#include <string>
#include <string_view>

namespace platform {

#if defined(__arm__) || defined(__aarch64__)
constexpr std::string_view BUILT_FOR = "ARM";
#elif defined(__i386__) || defined(__x86_64__)
constexpr std::string_view BUILT_FOR = "x86";
#else
constexpr std::string_view BUILT_FOR = "other";
#endif

/// What the program may ask about the machine it runs on.
struct DeviceFacts {
    double screenResolutionX = 0;
    double screenResolutionY = 0;
    int maxTouchPoints = 0;
    std::string cpuArchitecture{BUILT_FOR};
};

}  // namespace platform
