#pragma once

#include "platform/raster/Paint.h"
#include "platform/raster/Stamp.h"

namespace platform {

/// What display objects render onto: a piece of the screen, or a bitmap.
class Surface {
public:
    explicit Surface(const PixelRect& clip) : _clip(clip) {}
    virtual ~Surface() = default;

    /// Whatever falls outside this is cut off.
    const PixelRect& clip() const { return _clip; }

    /// Lays `paint` over `area`, which the paint must cover.
    virtual void blend(const Paint& paint, const PixelRect& area) = 0;

    /// Lays `color` through a stamp that is shifted by `at`.
    virtual void press(const Stamp& stamp, PixelPoint at, Color color) {
        blend(Stencil{color, stamp.coverage().moved(at)}, stamp.area().moved(at));
    }

private:
    PixelRect _clip;
};

}  // namespace platform
