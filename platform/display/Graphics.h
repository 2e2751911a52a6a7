#pragma once

#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"
#include "platform/raster/Figure.h"

namespace platform {

/// The vector drawing of a shape or sprite. Each figure is inked as the latest `beginFill` or
/// `lineStyle` says, and lies above those drawn before it.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner) : _owner(owner) {}

    /// Figures from now on are filled and have no outline.
    void beginFill(Color color, double alpha = 1);

    /// Figures from now on are unfilled lines with round caps and joins.
    void lineStyle(double thickness, Color color);

    void drawRect(double left, double top, double width, double height);
    void drawCircle(double centerX, double centerY, double radius);
    void drawEllipse(double left, double top, double width, double height);
    void drawPath(Path path);

    bool empty() const { return _layers.empty(); }

    /// The box around all figures, invisible ones too.
    const Rectangle& bounds() const { return _bounds; }

    void render(Surface& surface, const Matrix& matrix, const ColorTransform& tint) const;

private:
    struct Pen {
        Color color = 0;
        double alpha = 0;
        double lineWidth = 0;
    };

    struct Layer {
        Figure figure;
        Color color;
    };

    DisplayObject& _owner;
    Pen _pen;
    std::vector<Layer> _layers;
    Rectangle _bounds;
};

}  // namespace platform
