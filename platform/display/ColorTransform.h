#pragma once

#include <optional>

#include "platform/raster/Color.h"

namespace platform {

/// With `color` set, replaces the red, green and blue of every pixel and leaves its alpha alone.
struct ColorTransform {
    std::optional<Color> color;
};

}  // namespace platform
