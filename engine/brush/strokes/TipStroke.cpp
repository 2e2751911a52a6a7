/*
 * Builds a white shape, tinted through a colour transform, and stamps it into the stroke's bitmap
 * at each dab. Only the bitmap is a child; the wrapper serves to measure and place the tip.
 */
#include "engine/brush/strokes/TipStroke.h"

#include <utility>

#include "engine/Blank.h"

namespace com::jt::utils::quillpad::brush::strokes {

using namespace platform;

TipStroke::TipStroke(Color color, PointRef point, std::string id, int width, int height)
    : PaintStroke(color, std::move(point), std::move(id)),
      _stroke(std::make_shared<Shape>()),
      _bitmapData(std::make_shared<BitmapData>(width, height, /*transparent=*/true, BLANK)),
      _bitmap(std::make_shared<Bitmap>(_bitmapData)) {
    _stroke->graphics().beginFill(0xFFFFFF);
    _stroke->transform().colorTransform({.color = _color});
    _wrapper.addChild(_stroke);

    _bitmap->cacheAsBitmapMatrix(Matrix{});
    addChild(_bitmap);
}

void TipStroke::wp(int x, int y) {
    // Half the size is taken off because the tip is drawn from its top left: one 16 wide at x =
    // 100 starts at 92.
    _wrapper.x(x - _wrapper.width() / 2);
    _wrapper.y(y - _wrapper.height() / 2);
    _bitmapData->draw(_wrapper, Matrix{.tx = _wrapper.x(), .ty = _wrapper.y()});
}

}  // namespace com::jt::utils::quillpad::brush::strokes
