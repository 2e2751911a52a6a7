#include "host/CameraFeed.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "host/CaptureDevice.h"

namespace host {

using platform::Image;

/// Holds the newest picture between the two threads.
class CameraFeed::Mailbox {
public:
    explicit Mailbox(std::function<void()> wake) : _wake(std::move(wake)) {}

    void post(Image picture) {
        const std::scoped_lock lock(_mutex);
        _picture = std::move(picture);
        if (_wake) _wake();
    }

    std::optional<Image> take() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_picture, std::nullopt);
    }

    void close() {
        const std::scoped_lock lock(_mutex);
        _wake = nullptr;
    }

    bool isOpen() {
        const std::scoped_lock lock(_mutex);
        return _wake != nullptr;
    }

private:
    std::mutex _mutex;
    std::function<void()> _wake;
    std::optional<Image> _picture;
};

CameraFeed::CameraFeed(platform::Camera& camera, std::function<void()> wake)
    : _camera(camera), _mailbox(std::make_shared<Mailbox>(std::move(wake))) {
    // Never joined: a driver that hangs must not keep the program from quitting.
    std::thread([mailbox = _mailbox] {
        try {
            capture(*mailbox);
        } catch (const std::exception&) {
            mailbox->post({});
        }
    }).detach();
}

CameraFeed::~CameraFeed() {
    _mailbox->close();
}

void CameraFeed::deliver() {
    if (auto picture = _mailbox->take()) _camera.picture(std::move(*picture));
}

void CameraFeed::capture(Mailbox& mailbox) {
    // A picture outlasts the odd broken frame by this much, so that the corner does not flicker.
    constexpr std::chrono::seconds STALE_AFTER(1);

    const auto device = CaptureDevice::openDefault();
    if (!device) return;
    device->start(320, 240);

    auto lastGood = std::chrono::steady_clock::now();
    while (mailbox.isOpen()) {
        Image picture = device->read(STALE_AFTER);
        const auto now = std::chrono::steady_clock::now();
        if (!picture.empty()) lastGood = now;
        if (!picture.empty() || now - lastGood >= STALE_AFTER) mailbox.post(std::move(picture));
    }
}

}  // namespace host
