/*
 * Holds the children in drawing order, last on top, and passes rendering, measuring, hit tests and
 * damage on to them. A child reaches the stage through its `_parent` link, so adding sets that
 * link before reporting damage and removing reports damage before clearing it.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <utility>

namespace platform {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children held elsewhere may outlive the container and must not keep a dangling parent.
    for (const auto& child : _children) child->_parent = nullptr;
}

void DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    DisplayObject& added = *child;
    // Read before the child leaves its old container, so that a move within a stage raises no
    // event.
    const bool wasOnStage = added.stage() != nullptr;
    if (added._parent) added._parent->removeChild(added);
    _children.push_back(std::move(child));
    added._parent = this;
    remeasure();
    added.damageContent();
    if (!wasOnStage && added.stage()) added.dispatchEvent(Event(Event::ADDED_TO_STAGE));
}

void DisplayObjectContainer::removeChild(DisplayObject& child) {
    if (child._parent != this) return;
    child.damageContent();
    child._parent = nullptr;
    remeasure();
    // This comes last because it may destroy `child`.
    std::erase_if(_children, [gone = &child](const auto& held) { return held.get() == gone; });
}

void DisplayObjectContainer::render(Surface& surface, const Matrix& matrix) const {
    for (const auto& child : _children) child->render(surface, child->_matrix.then(matrix));
}

Rectangle DisplayObjectContainer::measure() const {
    Rectangle all;
    for (const auto& child : _children) all.include(child->bounds());
    return all;
}

InteractiveObject* DisplayObjectContainer::hitTest(Point point) {
    if (!mouseEnabled()) return nullptr;
    // Runs from the top child down, so the first hit is the one that shows above the others.
    for (std::size_t depth = _children.size(); depth-- > 0;) {
        DisplayObject& child = *_children[depth];
        if (InteractiveObject* hit = child.hitTest(child._matrix.unmap(point))) {
            return _mouseChildren ? hit : this;
        }
    }
    return nullptr;
}

void DisplayObjectContainer::damageContent() {
    for (const auto& child : _children) child->damageContent();
}

void DisplayObjectContainer::flushDamage() {
    for (const auto& child : _children) child->flushDamage();
}

}  // namespace platform
