#pragma once

#include <utility>

#include "engine/brush/strokes/TipStroke.h"
#include "platform/device/Math.h"

namespace com::jt::utils::quillpad::brush::strokes {

/// The eraser: a square of side `size`. It paints over what is there and removes nothing.
class PaintEraserStroke final : public TipStroke {
public:
    PaintEraserStroke(platform::Color color, int size, PointRef point, std::string id, int width,
                      int height, double ratio = 1)
        : TipStroke(color, std::move(point), std::move(id), width, height) {
        const double side = platform::Math::round(size * ratio);
        tip().drawRect(0, 0, side, side);
    }
};

}  // namespace com::jt::utils::quillpad::brush::strokes
