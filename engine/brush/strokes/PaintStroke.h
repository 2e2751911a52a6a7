#pragma once

#include "engine/brush/strokes/BrushStroke.h"

namespace com::jt::utils::quillpad::brush::strokes {

/// A stroke that walks a line of whole pixels to each new point. Subclasses paint the dabs.
class PaintStroke : public BrushStroke {
public:
    using BrushStroke::BrushStroke;

    /// Calls `wp` twice at the last point, then at every step up to and including `point`.
    void paint(const PointRef& point) override;

protected:
    /// Paints one dab, centred on (x, y).
    virtual void wp(int x, int y);
};

}  // namespace com::jt::utils::quillpad::brush::strokes
