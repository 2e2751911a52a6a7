#pragma once

#include <memory>
#include <vector>

#include "engine/brush/strokes/BrushStroke.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace com::jt::utils::quillpad::canvas {

/// The layer of finished strokes. The last seven are live and can be undone; they lie above one
/// bitmap into which all older ones are flattened.
class PaintCanvas final : public platform::Sprite {
public:
    explicit PaintCanvas(int width = 400, int height = 400);

    /// Wipes the bitmap and drops every live stroke.
    void clear();

    /// Makes a finished stroke the newest live one. Each stroke is handed in once.
    void addStroke(const std::shared_ptr<brush::strokes::BrushStroke>& stroke);

    /// Drops the newest live stroke, if there is one.
    void undo();

private:
    static constexpr std::size_t MOST_LIVE_STROKES = 7;

    std::shared_ptr<platform::BitmapData> _bitmapData;
    std::shared_ptr<platform::Bitmap> _bitmap;
    std::shared_ptr<platform::Sprite> _canvas;
    std::vector<std::shared_ptr<brush::strokes::BrushStroke>> _strokes;  // oldest first
};

}  // namespace com::jt::utils::quillpad::canvas
