#pragma once

#include <memory>

#include "platform/device/Camera.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// Shows a camera's picture stretched over its whole area, and nothing while there is none.
/// Input passes through it.
class Video final : public DisplayObject {
public:
    Video(int width, int height);

    /// Null is accepted and leaves the area empty.
    void attachCamera(std::shared_ptr<Camera> camera);

    void render(Surface& surface, const Matrix& matrix) const override;

private:
    Rectangle measure() const override { return _area; }
    InteractiveObject* hitTest(Point /*point*/) override { return nullptr; }
    void onPicture(const Event& /*event*/) { damageContent(); }

    Rectangle _area;
    std::shared_ptr<Camera> _camera;
};

}  // namespace platform
