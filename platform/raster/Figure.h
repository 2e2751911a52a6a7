#pragma once

#include <vector>

#include "platform/raster/Stamp.h"
#include "platform/raster/Surface.h"

namespace platform {

/// An outline that remembers its stamps: it is rasterised once for each scale and each offset
/// within a pixel, however often and wherever it is rendered.
class Figure {
public:
    explicit Figure(Outline outline);

    const Rectangle& bounds() const { return _bounds; }

    void render(Surface& surface, const Matrix& matrix, Color color) const;

private:
    /// All that a stamp depends on. The offsets are fractions of a pixel.
    struct Fit {
        double scaleX, scaleY;
        int offsetX, offsetY;

        bool operator==(const Fit&) const = default;
    };

    struct Rasterised {
        Fit fit;
        Stamp stamp;
    };

    const Stamp& stampFor(const Fit& fit) const;

    Outline _outline;
    Rectangle _bounds;
    bool _isBackdrop;
    mutable std::vector<Rasterised> _cache;
};

}  // namespace platform
