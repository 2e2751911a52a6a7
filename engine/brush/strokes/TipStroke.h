#pragma once

#include <memory>
#include <string>

#include "engine/brush/strokes/PaintStroke.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

namespace com::jt::utils::quillpad::brush::strokes {

/// What the four brush tips share: each dab stamps a shape, tinted in the stroke's colour, into a
/// transparent bitmap of the stroke's own. A subclass draws the shape in its constructor.
class TipStroke : public PaintStroke {
protected:
    TipStroke(platform::Color color, PointRef point, std::string id, int width, int height);

    /// Where the shape is drawn. Its bounding box must begin at the origin.
    platform::Graphics& tip() { return _stroke->graphics(); }

    void wp(int x, int y) override;

private:
    std::shared_ptr<platform::Shape> _stroke;
    platform::Sprite _wrapper;
    std::shared_ptr<platform::BitmapData> _bitmapData;
    std::shared_ptr<platform::Bitmap> _bitmap;
};

}  // namespace com::jt::utils::quillpad::brush::strokes
