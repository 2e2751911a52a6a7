#pragma once

#include <linux/videodev2.h>

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/raster/Image.h"

namespace host {

/// An open V4L2 device, read through libv4l2, which turns whatever it speaks into RGB. Any call
/// may block, and a failure throws `std::system_error`.
class CaptureDevice {
public:
    /// The first device that can capture; null if there is none.
    static std::unique_ptr<CaptureDevice> openDefault();

    explicit CaptureDevice(const std::string& path);
    CaptureDevice(const CaptureDevice&) = delete;
    CaptureDevice& operator=(const CaptureDevice&) = delete;
    ~CaptureDevice();

    /// The size is a wish; frames come in the size that the driver chooses.
    void start(int width, int height);

    /// The next frame. It is empty if it came broken, or did not come within `patience`.
    platform::Image read(std::chrono::milliseconds patience);

private:
    bool canCapture() const;
    void control(unsigned long request, void* argument) const;
    platform::Image decode(const v4l2_buffer& frame) const;

    int _fd;
    v4l2_pix_format _format{};
    std::vector<std::span<unsigned char>> _buffers;
};

}  // namespace host
