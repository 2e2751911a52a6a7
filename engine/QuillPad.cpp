/*
 * Joins three layers, the background, the canvas of finished strokes and the brush layer of open
 * ones, and hands each stroke from the brush layer to the canvas when it ends. A call to brushUp,
 * a time-out and a new brushDown under the same id all end a stroke by the same path.
 */
#include "engine/QuillPad.h"

namespace com::jt::utils::quillpad {

using namespace platform;
using brush::strokes::BrushStroke;

QuillPad::QuillPad(int width, int height)
    : _height(height),
      _width(width),
      _background(std::make_shared<Sprite>()),
      _canvas(std::make_shared<canvas::PaintCanvas>(width, height)),
      _brush(std::make_shared<brush::PaintBrush>(width, height)) {
    _background->graphics().beginFill(_backgroundColor);
    _background->graphics().drawRect(0, 0, width, height);

    // Only open strokes are children of the brush layer, so only their time-outs are heard.
    _brush->addEventListener(BrushStroke::STROKE_TIME_OUT, this, &QuillPad::onStrokeTimeOut);

    addChild(_background);
    addChild(_canvas);
    addChild(_brush);
}

void QuillPad::onStrokeTimeOut(const Event& e) {
    if (const auto* stroke = dynamic_cast<const BrushStroke*>(e.target())) brushUp(stroke->id());
}

void QuillPad::setDimensions(int w, int h) {
    _background->width(w);
    _background->height(h);
    _brush->setDimensions(w, h);
}

void QuillPad::background(const std::shared_ptr<Bitmap>& picture) {
    // Each side is squeezed by itself: 800 by 300 on a 400 by 400 pad becomes 400 by 300.
    if (picture->width() > _width) picture->width(_width);
    if (picture->height() > _height) picture->height(_height);
    _background->addChild(picture);
}

void QuillPad::brushDown(const std::string& id, const PointRef& point) {
    brushUp(id);
    _brush->beginPaint(id, point, _brushStyle, _ratio);
    _brush->brushMove(id, point);
}

void QuillPad::brushUp(const std::string& id) {
    // The canvas takes the stroke before endPaint closes it, while the brush layer can still find
    // it by id.
    if (const auto stroke = _brush->getStroke(id)) _canvas->addStroke(stroke);
    _brush->endPaint(id);
}

}  // namespace com::jt::utils::quillpad
