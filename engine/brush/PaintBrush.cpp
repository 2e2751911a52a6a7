/*
 * Keeps the strokes being drawn in a map by id, so that several can be open at once. beginPaint
 * chooses tip, colour and base size from the style name, files the stroke and shows it as a child;
 * brushMove looks it up by the same id to paint it. endPaint drops only the map entry, so a move
 * that comes later under that id does nothing.
 */
#include "engine/brush/PaintBrush.h"

#include "engine/brush/strokes/PaintEraserStroke.h"
#include "engine/brush/strokes/PaintPenStroke.h"
#include "engine/brush/strokes/PaintPngStroke.h"
#include "engine/brush/strokes/PaintSquareStroke.h"
#include "platform/device/Math.h"

namespace com::jt::utils::quillpad::brush {

using namespace platform;
using namespace strokes;

namespace {

constexpr Color BLACK = 0x000000;
constexpr Color WHITE = 0xFFFFFF;

Color randomColor() {
    // A draw of 0.25 gives 4194303.75, which rounds to 0x400000.
    return static_cast<Color>(Math::round(Math::random() * 0xFFFFFF));
}

}  // namespace

PaintBrush::PaintBrush(int width, int height) : _width(width), _height(height) {}

// Beginning again under an id that is still open replaces the map entry; the earlier stroke gets
// no more moves but remains a child.
void PaintBrush::beginPaint(const std::string& id, const PointRef& point, std::string_view style,
                            double ratio) {
    if (style == "SMALL_BRUSH") {
        _strokes[id] =
            std::make_shared<PaintPngStroke>(randomColor(), 16, point, id, _width, _height, ratio);
    } else if (style == "LARGE_BRUSH") {
        _strokes[id] = std::make_shared<PaintSquareStroke>(randomColor(), 40, point, id, _width,
                                                           _height, ratio);
    } else if (style == "PEN_BRUSH") {
        _strokes[id] =
            std::make_shared<PaintPenStroke>(BLACK, 3, point, id, _width, _height, ratio);
    } else if (style == "ERASER_BRUSH") {
        _strokes[id] =
            std::make_shared<PaintEraserStroke>(WHITE, 50, point, id, _width, _height, ratio);
    }
    // A fresh id with an unknown style has no map entry, so nothing is added.
    if (const auto stroke = getStroke(id)) addChild(stroke);
}

void PaintBrush::brushMove(const std::string& id, const PointRef& point) {
    if (point->y > 0 && point->x > 0) {
        if (const auto stroke = getStroke(id)) stroke->paint(point);
    }
}

void PaintBrush::setDimensions(int width, int height) {
    _width = width;
    _height = height;
}

void PaintBrush::endPaint(const std::string& id) {
    _strokes.erase(id);
}

std::shared_ptr<BrushStroke> PaintBrush::getStroke(const std::string& id) const {
    const auto open = _strokes.find(id);
    return open == _strokes.end() ? nullptr : open->second;
}

}  // namespace com::jt::utils::quillpad::brush
