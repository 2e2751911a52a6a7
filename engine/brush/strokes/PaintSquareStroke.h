#pragma once

#include <utility>

#include "engine/brush/strokes/TipStroke.h"
#include "platform/device/Math.h"

namespace com::jt::utils::quillpad::brush::strokes {

/// The large brush: a flat bar, `size` long and six pixels high.
class PaintSquareStroke final : public TipStroke {
public:
    PaintSquareStroke(platform::Color color, int size, PointRef point, std::string id, int width,
                      int height, double ratio = 1)
        : TipStroke(color, std::move(point), std::move(id), width, height) {
        const double length = platform::Math::round(size * ratio);
        tip().drawRect(0, 0, length, platform::Math::round(6 * ratio));
    }
};

}  // namespace com::jt::utils::quillpad::brush::strokes
