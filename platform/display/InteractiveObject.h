#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// A display object that can be the target of touch and mouse events.
class InteractiveObject : public DisplayObject {
public:
    /// When false, input passes through the object and all it holds to what lies under them.
    bool mouseEnabled() const { return _mouseEnabled; }
    void mouseEnabled(bool enabled) { _mouseEnabled = enabled; }

private:
    bool _mouseEnabled = true;
};

}  // namespace platform
