#pragma once

#include <functional>
#include <memory>

#include "platform/device/Camera.h"

namespace host {

/// Reads the default camera on a thread of its own, so that painting never waits for it. Where
/// the camera is missing or fails in any way, the picture is simply empty.
class CameraFeed {
public:
    /// `wake` is called on that thread whenever there is something to `deliver`.
    CameraFeed(platform::Camera& camera, std::function<void()> wake);
    CameraFeed(const CameraFeed&) = delete;
    CameraFeed& operator=(const CameraFeed&) = delete;
    ~CameraFeed();

    /// Gives the camera the newest picture, if one has come since the last call.
    void deliver();

private:
    class Mailbox;

    static void capture(Mailbox& mailbox);

    platform::Camera& _camera;
    std::shared_ptr<Mailbox> _mailbox;
};

}  // namespace host
