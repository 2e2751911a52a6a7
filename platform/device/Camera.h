#pragma once

#include <memory>
#include <utility>

#include "platform/events/EventDispatcher.h"
#include "platform/raster/Image.h"

namespace platform {

/// A live picture of any size, fed by the host on the event thread. Each new one raises `CHANGE`.
class Camera final : public EventDispatcher {
public:
    /// The current runtime's default camera; null where there is none.
    static std::shared_ptr<Camera> getCamera();

    /// Empty while the camera delivers nothing.
    const Image& picture() const { return _picture; }
    void picture(Image picture);

private:
    Image _picture;
};

}  // namespace platform
