/*
 * Stores each drawn figure as a layer with the pen's colour, alpha and line width at that moment,
 * so later pen changes leave it alone. Rendering goes through the layers in the order they were
 * drawn.
 */
#include "platform/display/Graphics.h"

#include <utility>

namespace platform {

void Graphics::beginFill(Color color, double alpha) {
    _pen = {color, alpha, 0};
}

void Graphics::lineStyle(double thickness, Color color) {
    _pen = {color, 1, thickness};
}

void Graphics::drawRect(double left, double top, double width, double height) {
    drawPath(Path::rectangle(left, top, width, height));
}

void Graphics::drawCircle(double centerX, double centerY, double radius) {
    drawEllipse(centerX - radius, centerY - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double left, double top, double width, double height) {
    drawPath(Path::ellipse(left, top, width, height));
}

void Graphics::drawPath(Path path) {
    _layers.push_back({Figure({std::move(path), _pen.alpha, _pen.lineWidth}), _pen.color});
    _bounds.include(_layers.back().figure.bounds());
    // `_bounds` must have grown already, and the owner's cached box must go before the damage is
    // reported, or an owner that damages its `contentBounds` would miss the new figure.
    _owner.remeasure();
    _owner.damageContent();
}

void Graphics::render(Surface& surface, const Matrix& matrix, const ColorTransform& tint) const {
    // A lone figure, such as a brush tip, is clipped away sooner than it could be tested.
    if (_layers.size() > 1 &&
        !matrix.map(_bounds).intersects(surface.clip().toRectangle().grown(1)))
        return;
    for (const Layer& layer : _layers) {
        // A tint replaces the colour only; the alpha lies in the figure.
        layer.figure.render(surface, matrix, tint.color.value_or(layer.color));
    }
}

}  // namespace platform
