/*
 * Carries changes of a node up the parent chain to the root. Damage is mapped through each matrix
 * on the way and handed to the root's `collectDamage`, while `remeasure` drops the cached boxes
 * that `contentBounds` later works out afresh.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

namespace platform {

void DisplayObject::width(double value) {
    const double unscaled = contentBounds().width();
    // With content 50 wide, a value of 100 sets `scaleX` to 2. Empty content has no width to
    // scale, so the call does nothing.
    if (unscaled > 0) scaleX(value / unscaled);
}

void DisplayObject::height(double value) {
    const double unscaled = contentBounds().height();
    if (unscaled > 0) scaleY(value / unscaled);
}

Stage* DisplayObject::stage() {
    DisplayObject* root = this;
    while (root->_parent) root = root->_parent;
    return dynamic_cast<Stage*>(root);
}

void DisplayObject::remeasure() {
    for (DisplayObject* object = this; object; object = object->_parent) {
        object->_contentBounds.reset();
    }
}

InteractiveObject* DisplayObject::hitTest(Point point) {
    return contentBounds().contains(point) ? _parent : nullptr;
}

void DisplayObject::damage(PixelRect area) {
    DisplayObject* object = this;
    // The loop stops at the root, whose own matrix is not applied.
    for (; object->_parent; object = object->_parent) {
        if (object->_matrix == Matrix{}) continue;
        // Rendering rounds positions, which can carry an edge into the next pixel.
        area = PixelRect::around(object->_matrix.map(area.toRectangle()).grown(1));
    }
    object->collectDamage(area);
}

void DisplayObject::damageContent() {
    const PixelRect area = PixelRect::around(contentBounds());
    if (!area.empty()) damage(area);
}

EventDispatcher* DisplayObject::bubblesTo() const {
    return _parent;
}

void DisplayObject::place(double Matrix::*property, double value) {
    // The old place must be damaged before the matrix changes, the new one after. Only the parents
    // are remeasured, because `contentBounds` leaves out the object's own matrix.
    if (_parent) damageContent();
    _matrix.*property = value;
    if (!_parent) return;
    damageContent();
    _parent->remeasure();
}

Point DisplayObject::mouse() {
    Matrix toStage;
    for (const DisplayObject* object = this; object->_parent; object = object->_parent) {
        toStage = toStage.then(object->_matrix);
    }
    return toStage.unmap(stage()->pointer());
}

}  // namespace platform
