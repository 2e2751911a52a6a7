#pragma once

#include <cstddef>

#include "platform/geometry/PixelRect.h"

namespace platform {

/// A view of rows of samples in memory, and the place that they take in the plane. Owns nothing.
/// Every row begins on a four-byte boundary.
template <class Sample>
struct Raster {
    Sample* data = nullptr;
    int stride = 0;  // samples from one row to the next
    PixelRect area;

    Sample* at(int x, int y) const {
        return data + (std::ptrdiff_t{y - area.top} * stride + (x - area.left));
    }

    Raster moved(PixelPoint by) const { return {data, stride, area.moved(by)}; }
};

}  // namespace platform
