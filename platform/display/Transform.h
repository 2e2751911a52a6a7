#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// How a shape's colours are changed on their way to the pixels.
class Transform {
public:
    explicit Transform(DisplayObject& owner) : _owner(owner) {}

    const ColorTransform& colorTransform() const { return _colorTransform; }
    void colorTransform(const ColorTransform& value) {
        _colorTransform = value;
        _owner.damageContent();
    }

private:
    DisplayObject& _owner;
    ColorTransform _colorTransform;
};

}  // namespace platform
