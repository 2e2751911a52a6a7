#pragma once

#include <optional>

#include "platform/events/EventDispatcher.h"
#include "platform/geometry/Matrix.h"
#include "platform/geometry/PixelRect.h"

namespace platform {

class DisplayObjectContainer;
class InteractiveObject;
class Stage;
class Surface;

/// A node of the display tree: something that shows, placed and scaled within its container.
/// A property is read as `x()` and set as `x(value)`. Subclasses call `damage` when they change.
class DisplayObject : public EventDispatcher {
public:
    double x() const { return _matrix.tx; }
    double y() const { return _matrix.ty; }
    void x(double value) { place(&Matrix::tx, value); }
    void y(double value) { place(&Matrix::ty, value); }
    void scaleX(double value) { place(&Matrix::scaleX, value); }
    void scaleY(double value) { place(&Matrix::scaleY, value); }

    /// The extent of what the object shows, after its own scale. Setting it scales the object.
    double width() const { return contentBounds().width() * std::abs(_matrix.scaleX); }
    double height() const { return contentBounds().height() * std::abs(_matrix.scaleY); }
    void width(double value);
    void height(double value);

    /// The box around what the object shows, in its container's coordinates.
    Rectangle bounds() const { return _matrix.map(contentBounds()); }

    /// The pointer's position in this object's coordinates. The object must be on a stage.
    double mouseX() { return mouse().x; }
    double mouseY() { return mouse().y; }

    /// A hint that the object seldom changes. Only damage is repainted anyway, so it is not needed.
    void cacheAsBitmapMatrix(const Matrix& /*hint*/) {}

    /// Null unless the object is a stage or on one.
    Stage* stage();

    /// Renders what the object shows, placed by `matrix` alone.
    virtual void render(Surface& surface, const Matrix& matrix) const = 0;

protected:
    /// The box around what the object shows, in its own coordinates.
    const Rectangle& contentBounds() const {
        if (!_contentBounds) _contentBounds = measure();
        return *_contentBounds;
    }

    /// Works out `contentBounds`, which remembers the answer until `remeasure` is called.
    virtual Rectangle measure() const = 0;
    void remeasure();

    /// Who takes input at a point in this object's coordinates; null lets it pass to what is below.
    virtual InteractiveObject* hitTest(Point point);

    /// Tells the stage that an area, in this object's coordinates, needs repainting.
    void damage(PixelRect area);

    /// Damages all that the object shows.
    virtual void damageContent();

    /// Reports the damage that the object has been holding back.
    virtual void flushDamage() {}

    /// Where damage arrives at the top of the tree.
    virtual void collectDamage(const PixelRect& /*area*/) {}

    EventDispatcher* bubblesTo() const override;

private:
    friend class DisplayObjectContainer;
    friend class Graphics;
    friend class Transform;

    void place(double Matrix::*property, double value);
    Point mouse();

    DisplayObjectContainer* _parent = nullptr;
    Matrix _matrix;
    mutable std::optional<Rectangle> _contentBounds;
};

}  // namespace platform
