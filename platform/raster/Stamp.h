#pragma once

#include <vector>

#include "platform/geometry/Matrix.h"
#include "platform/geometry/Path.h"
#include "platform/raster/Color.h"
#include "platform/raster/Raster.h"

namespace platform {

/// A path and how it is inked: filled, or traced by a line with round caps and joins.
struct Outline {
    Path path;
    double alpha = 1;
    double lineWidth = 0;  // 0 fills the path

    Rectangle bounds() const { return path.bounds().grown(lineWidth / 2); }
};

/// An outline rasterised once into anti-aliased coverage, to be laid down any number of times.
class Stamp {
public:
    /// Every row has this many empty samples on either side, so it can be read in whole blocks.
    static constexpr int MARGIN = 16;

    /// Throws `SizeError` if the outline is too large.
    Stamp(const Outline& outline, const Matrix& matrix);

    /// The pixels that the stamp touches.
    const PixelRect& area() const { return _area; }

    /// Whether it covers every pixel of its area wholly.
    bool solid() const { return _solid; }

    /// The area and its margins.
    Raster<const Coverage> coverage() const {
        return {_samples.data(),
                _stride,
                {_area.left - MARGIN, _area.top, _area.right + MARGIN, _area.bottom}};
    }

private:
    PixelRect _area;
    int _stride = 0;
    bool _solid = false;
    std::vector<Coverage> _samples;
};

}  // namespace platform
