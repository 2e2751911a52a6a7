#pragma once

#include <algorithm>
#include <cmath>

#include "platform/geometry/Rectangle.h"

namespace platform {

/// A whole pixel, or a shift by whole pixels.
struct PixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};

/// A block of whole pixels, up to but without `right` and `bottom`. Made without arguments it is
/// empty, and grows from what it `include`s.
struct PixelRect {
    /// Coordinates are cut off here: far beyond any bitmap, yet sums of them cannot overflow.
    static constexpr int REACH = 1 << 28;

    int left = REACH;
    int top = REACH;
    int right = -REACH;
    int bottom = -REACH;

    /// The smallest block that holds `area`.
    static PixelRect around(const Rectangle& area) {
        if (area.nowhere()) return {};
        const auto pixel = [](double v) {
            return static_cast<int>(std::clamp<double>(v, -REACH, REACH));
        };
        return {pixel(std::floor(area.left())), pixel(std::floor(area.top())),
                pixel(std::ceil(area.right())), pixel(std::ceil(area.bottom()))};
    }

    bool operator==(const PixelRect&) const = default;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(PixelPoint p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    Rectangle toRectangle() const { return {1.0 * left, 1.0 * top, 1.0 * width(), 1.0 * height()}; }

    PixelRect moved(PixelPoint by) const {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }

    PixelRect clipped(const PixelRect& clip) const {
        return {std::max(left, clip.left), std::max(top, clip.top), std::min(right, clip.right),
                std::min(bottom, clip.bottom)};
    }

    /// Grows to hold `other`, which must not be empty.
    void include(const PixelRect& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

}  // namespace platform
