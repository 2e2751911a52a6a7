#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/display/Transform.h"

namespace platform {

/// A vector drawing that can be tinted and has no children.
class Shape final : public DisplayObject {
public:
    Graphics& graphics() { return _graphics; }
    Transform& transform() { return _transform; }

    void render(Surface& surface, const Matrix& matrix) const override {
        _graphics.render(surface, matrix, _transform.colorTransform());
    }

private:
    Rectangle measure() const override { return _graphics.bounds(); }

    Graphics _graphics{*this};
    Transform _transform{*this};
};

}  // namespace platform
