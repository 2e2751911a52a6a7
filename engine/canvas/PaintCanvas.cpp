/*
 * Keeps finished strokes as separate children while they can be undone, and flattens the oldest
 * into the bitmap when an eighth arrives. `_strokes` and the children of `_canvas` must change
 * together.
 */
#include "engine/canvas/PaintCanvas.h"

#include "engine/Blank.h"

namespace com::jt::utils::quillpad::canvas {

using namespace platform;

PaintCanvas::PaintCanvas(int width, int height)
    : _bitmapData(std::make_shared<BitmapData>(width, height, /*transparent=*/true, BLANK)),
      _bitmap(std::make_shared<Bitmap>(_bitmapData)),
      _canvas(std::make_shared<Sprite>()) {
    // Added first, so that the bitmap lies beneath the live strokes.
    addChild(_bitmap);
    _canvas->cacheAsBitmapMatrix(Matrix{});
    addChild(_canvas);
}

void PaintCanvas::clear() {
    _bitmapData->fillRect(Rectangle(0, 0, _bitmapData->width(), _bitmapData->height()), BLANK);
    for (const auto& stroke : _strokes) _canvas->removeChild(*stroke);
    _strokes.clear();
}

void PaintCanvas::addStroke(const std::shared_ptr<brush::strokes::BrushStroke>& stroke) {
    if (_strokes.size() >= MOST_LIVE_STROKES) {
        const auto oldest = _strokes.front();
        _strokes.erase(_strokes.begin());
        // The oldest stroke is the lowest live one, so flattening it into the bitmap beneath keeps
        // the stacking order.
        _bitmapData->draw(*oldest);
        _canvas->removeChild(*oldest);
    }
    _strokes.push_back(stroke);
    _canvas->addChild(stroke);
}

void PaintCanvas::undo() {
    if (_strokes.empty()) return;
    _canvas->removeChild(*_strokes.back());
    _strokes.pop_back();
}

}  // namespace com::jt::utils::quillpad::canvas
