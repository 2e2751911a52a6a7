/*
 * Shapes the small brush's flat tip once, at construction; the base class then stamps it at each
 * dab.
 */
#pragma once

#include <utility>

#include "engine/brush/strokes/TipStroke.h"
#include "platform/device/Math.h"

namespace com::jt::utils::quillpad::brush::strokes {

/// The small brush: a flat ellipse, `size` across.
class PaintPngStroke final : public TipStroke {
public:
    PaintPngStroke(platform::Color color, int size, PointRef point, std::string id, int width,
                   int height, double ratio = 1)
        : TipStroke(color, std::move(point), std::move(id), width, height) {
        const double across = platform::Math::round(size * ratio);
        // Only the width is rounded: size 16 at ratio 1 gives an ellipse 16 wide and 9.6 high.
        tip().drawEllipse(0, 0, across, across * 0.6);
    }
};

}  // namespace com::jt::utils::quillpad::brush::strokes
