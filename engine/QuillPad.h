#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/PointRef.h"
#include "engine/brush/PaintBrush.h"
#include "engine/canvas/PaintCanvas.h"

namespace com::jt::utils::quillpad {

/// The paint engine's whole interface: a background, the finished strokes above it, and on top the
/// strokes being drawn, each under an id of the caller's choosing. Points are in its own pixels.
class QuillPad final : public platform::Sprite {
public:
    static constexpr std::string_view SMALL_BRUSH = "SMALL_BRUSH";
    static constexpr std::string_view LARGE_BRUSH = "LARGE_BRUSH";
    static constexpr std::string_view PEN_BRUSH = "PEN_BRUSH";
    static constexpr std::string_view ERASER_BRUSH = "ERASER_BRUSH";

    /// Throws `platform::SizeError` if a side is below 1 or too long.
    explicit QuillPad(int width = 400, int height = 400);

    /// Scales the tips of the strokes opened afterwards.
    void ratio(double value) { _ratio = value; }

    /// Chooses the tip of the strokes opened afterwards. With an unknown style none opens.
    void brushStyle(std::string_view value) { _brushStyle = value; }

    /// Ends an open stroke that has not been painted for a second.
    void onStrokeTimeOut(const platform::Event& e);

    /// Scales the background and sizes later strokes; the canvas keeps its size.
    void setDimensions(int w, int h);

    /// These two act on finished strokes and leave the open ones alone.
    void undo() { _canvas->undo(); }
    void clear() { _canvas->clear(); }

    /// Adds a picture to the background, squeezed on each side that exceeds the constructed size.
    void background(const std::shared_ptr<platform::Bitmap>& picture);

    /// Ends the stroke open under `id`, if any, opens a new one and paints its first dab.
    void brushDown(const std::string& id, const PointRef& point);

    /// These two do nothing if no stroke is open under `id`.
    void brushMove(const std::string& id, const PointRef& point) { _brush->brushMove(id, point); }
    void brushUp(const std::string& id);

private:
    std::uint32_t _height;
    std::uint32_t _width;
    std::shared_ptr<platform::Sprite> _background;
    std::shared_ptr<canvas::PaintCanvas> _canvas;
    std::shared_ptr<brush::PaintBrush> _brush;
    std::string _brushStyle{LARGE_BRUSH};
    double _ratio = 1;
    platform::Color _backgroundColor = 0xFF8F48;
};

}  // namespace com::jt::utils::quillpad
