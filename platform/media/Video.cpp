/*
 * Draws the attached camera's current picture, and marks the area as damaged whenever the camera
 * reports a change.
 */
#include "platform/media/Video.h"

#include <utility>

#include "platform/raster/Surface.h"

namespace platform {

Video::Video(int width, int height) : _area(0, 0, width, height) {}

void Video::attachCamera(std::shared_ptr<Camera> camera) {
    _camera = std::move(camera);
    if (_camera) _camera->addEventListener(Event::CHANGE, this, &Video::onPicture);
    // Needed for null too, or the last picture would stay on the screen.
    damageContent();
}

void Video::render(Surface& surface, const Matrix& matrix) const {
    if (!_camera || _camera->picture().empty()) return;
    const PixelRect area = PixelRect::around(matrix.map(_area));
    surface.blend(Stretched{_camera->picture().raster(), area}, area);
}

}  // namespace platform
