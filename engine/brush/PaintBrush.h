#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/brush/strokes/BrushStroke.h"
#include "platform/display/Sprite.h"

namespace com::jt::utils::quillpad::brush {

/// The layer of strokes that are being drawn, at most one open under each id.
class PaintBrush final : public platform::Sprite {
public:
    /// The size is that of the strokes' bitmaps.
    explicit PaintBrush(int width = 400, int height = 400);

    /// Opens a stroke on top of the others, without painting it. An unknown style opens none.
    void beginPaint(const std::string& id, const PointRef& point, std::string_view style,
                    double ratio);

    /// Paints the stroke open under `id` on to `point`, unless x or y is at most 0.
    void brushMove(const std::string& id, const PointRef& point);

    /// Affects only the strokes begun afterwards.
    void setDimensions(int width, int height);

    /// Closes the id. Its stroke stays on this layer until another container takes it.
    void endPaint(const std::string& id);

    /// Null if no stroke is open under `id`.
    std::shared_ptr<strokes::BrushStroke> getStroke(const std::string& id) const;

private:
    std::unordered_map<std::string, std::shared_ptr<strokes::BrushStroke>> _strokes;
    int _width;
    int _height;
};

}  // namespace com::jt::utils::quillpad::brush
