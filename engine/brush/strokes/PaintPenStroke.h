/*
 * Shapes the pen's round tip once, at construction; the base class then stamps it at each dab.
 */
#pragma once

#include <utility>

#include "engine/brush/strokes/TipStroke.h"
#include "platform/device/Math.h"

namespace com::jt::utils::quillpad::brush::strokes {

/// The pen: a circle whose radius is `size`.
class PaintPenStroke final : public TipStroke {
public:
    PaintPenStroke(platform::Color color, int size, PointRef point, std::string id, int width,
                   int height, double ratio = 1)
        : TipStroke(color, std::move(point), std::move(id), width, height) {
        const double radius = platform::Math::round(size * ratio);
        // Centring on (radius, radius) makes the bounding box begin at the origin. Size 3 at ratio
        // 2 gives a circle 12 across.
        tip().drawCircle(radius, radius, radius);
    }
};

}  // namespace com::jt::utils::quillpad::brush::strokes
