#pragma once

#include <memory>
#include <vector>

#include "platform/display/InteractiveObject.h"

namespace platform {

/// A display object that owns others and shows them bottom to top.
class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    /// Puts `child` on top, first taking it out of any container that holds it. If that brings it
    /// onto a stage, the child raises `Event::ADDED_TO_STAGE`.
    void addChild(std::shared_ptr<DisplayObject> child);

    /// Lets go of `child`, which destroys it unless someone else holds it.
    void removeChild(DisplayObject& child);

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    /// When false, the container itself is the target of input that lands on its children.
    void mouseChildren(bool enabled) { _mouseChildren = enabled; }

    void render(Surface& surface, const Matrix& matrix) const override;

protected:
    Rectangle measure() const override;
    InteractiveObject* hitTest(Point point) override;
    void damageContent() override;
    void flushDamage() override;

private:
    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _mouseChildren = true;
};

}  // namespace platform
