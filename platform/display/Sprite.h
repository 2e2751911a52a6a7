#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

/// A container with a vector drawing of its own, which lies below its children.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return _graphics; }

    void render(Surface& surface, const Matrix& matrix) const override;

protected:
    Rectangle measure() const override;
    InteractiveObject* hitTest(Point point) override;
    void damageContent() override;

private:
    Graphics _graphics{*this};
};

}  // namespace platform
