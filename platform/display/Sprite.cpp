/*
 * Adds a drawing beneath the children: it is rendered before them and hit-tested after them, by
 * its bounding box rather than its outline.
 */
#include "platform/display/Sprite.h"

namespace platform {

void Sprite::render(Surface& surface, const Matrix& matrix) const {
    if (!_graphics.empty()) _graphics.render(surface, matrix, {});
    DisplayObjectContainer::render(surface, matrix);
}

Rectangle Sprite::measure() const {
    Rectangle all = DisplayObjectContainer::measure();
    all.include(_graphics.bounds());
    return all;
}

InteractiveObject* Sprite::hitTest(Point point) {
    if (InteractiveObject* hit = DisplayObjectContainer::hitTest(point)) return hit;
    // The container's null may also mean that input is disabled, so `mouseEnabled` is checked
    // again here.
    return mouseEnabled() && _graphics.bounds().contains(point) ? this : nullptr;
}

void Sprite::damageContent() {
    if (!_graphics.empty()) damage(PixelRect::around(_graphics.bounds()));
    DisplayObjectContainer::damageContent();
}

}  // namespace platform
