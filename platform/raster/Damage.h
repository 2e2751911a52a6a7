#pragma once

#include <vector>

#include "platform/geometry/PixelRect.h"

namespace platform {

/// The areas of a screen that are out of date. It keeps one rectangle for each grid cell, so
/// changes that lie far apart stay apart, and any number of them takes the same memory.
class Damage {
public:
    /// Throws `SizeError` for a bad size.
    Damage(int width, int height);

    bool empty() const { return _empty; }
    void add(const PixelRect& area);

    /// Hands over all the damage, as rectangles that do not overlap, and forgets it.
    std::vector<PixelRect> take();

private:
    PixelRect _screen;
    int _columns = 0;
    std::vector<PixelRect> _cells;
    bool _empty = true;
};

}  // namespace platform
