/*
 * Hands out the current runtime's camera and takes in new pictures.
 */
#include "platform/device/Camera.h"

#include "platform/device/Runtime.h"

namespace platform {

std::shared_ptr<Camera> Camera::getCamera() {
    return Runtime::current().world().camera;
}

void Camera::picture(Image picture) {
    // Going from empty to empty raises nothing, but the first empty picture after a real one does.
    if (picture.empty() && _picture.empty()) return;
    // Stored before the event, so that listeners already see the new picture.
    _picture = std::move(picture);
    dispatchEvent(Event(Event::CHANGE));
}

}  // namespace platform
