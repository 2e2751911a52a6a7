#pragma once

#include <iostream>
#include <string_view>

namespace platform {

/// Writes one line of debug output to standard error.
inline void trace(std::string_view text) {
    std::cerr << text << '\n';
}

}  // namespace platform
