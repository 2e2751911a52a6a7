/*
 * Finds a camera and reads RGB frames from it through memory-mapped buffers. openDefault probes
 * the numbered nodes; start must then fix the format, map and queue the buffers and turn streaming
 * on before read is called. Each read takes a filled buffer from the driver, copies it into an
 * image and queues it again. Failed requests throw, while late or broken frames give an empty
 * image.
 */
#include "host/CaptureDevice.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <poll.h>
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/raster/SizeError.h"

namespace host {
namespace {

constexpr int MOST_DEVICES = 256;
constexpr unsigned BUFFERS = 4;
constexpr std::size_t RGB_BYTES = 3;

[[noreturn]] void fail(int error) {
    throw std::system_error(error, std::generic_category(), "camera");
}

v4l2_buffer bufferNumber(unsigned index) {
    v4l2_buffer buffer{};
    buffer.index = index;
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    return buffer;
}

}  // namespace

std::unique_ptr<CaptureDevice> CaptureDevice::openDefault() {
    // A camera that does not work is nothing to report, but libv4l2 would do so on standard error.
    if (!v4l2_log_file) v4l2_log_file = std::fopen("/dev/null", "we");

    // Numbers may have gaps, so a node that does not open is skipped rather than ending the
    // search.
    for (int number = 0; number < MOST_DEVICES; ++number) {
        auto device = std::make_unique<CaptureDevice>("/dev/video" + std::to_string(number));
        if (device->canCapture()) return device;
    }
    return nullptr;
}

CaptureDevice::CaptureDevice(const std::string& path)
    : _fd(v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {}

CaptureDevice::~CaptureDevice() {
    // Also runs after a start that threw halfway, when `_buffers` holds just the mappings that
    // succeeded.
    for (const auto& buffer : _buffers) v4l2_munmap(buffer.data(), buffer.size());
    if (_fd >= 0) v4l2_close(_fd);
}

void CaptureDevice::start(int width, int height) {
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = width;
    format.fmt.pix.height = height;
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    control(VIDIOC_S_FMT, &format);
    // The driver writes the values it settled on back into the request, and these, not the wished
    // ones, rule the decoding.
    _format = format.fmt.pix;
    if (_format.pixelformat != V4L2_PIX_FMT_RGB24) fail(ENOTSUP);
    platform::SizeError::check(static_cast<int>(_format.width), static_cast<int>(_format.height));

    v4l2_requestbuffers request{};
    request.count = BUFFERS;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    control(VIDIOC_REQBUFS, &request);
    // The driver may grant another number than was asked for, and stores it in `count`.
    for (unsigned index = 0; index < request.count; ++index) {
        v4l2_buffer buffer = bufferNumber(index);
        control(VIDIOC_QUERYBUF, &buffer);
        void* memory = v4l2_mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, _fd,
                                 buffer.m.offset);
        if (memory == MAP_FAILED) fail(errno);
        _buffers.emplace_back(static_cast<unsigned char*>(memory), buffer.length);
        // A buffer must be queued before the driver can fill it.
        control(VIDIOC_QBUF, &buffer);
    }
    control(VIDIOC_STREAMON, &format.type);
}

platform::Image CaptureDevice::read(std::chrono::milliseconds patience) {
    pollfd wait{.fd = _fd, .events = POLLIN, .revents = 0};
    // Zero means that time ran out, a negative result that the wait itself failed, for instance on
    // a signal.
    if (poll(&wait, 1, static_cast<int>(patience.count())) <= 0) return {};
    // Woken without data: poll reports an error or hang-up instead, as when the camera is
    // unplugged.
    if (!(wait.revents & POLLIN)) fail(ENODEV);

    v4l2_buffer frame = bufferNumber(0);
    if (v4l2_ioctl(_fd, VIDIOC_DQBUF, &frame) != 0) {
        // These are how libv4l2 tells of frames that it could not decode.
        if (errno == EAGAIN || errno == EIO || errno == EPIPE) return {};
        fail(errno);
    }
    platform::Image picture = decode(frame);
    // Goes back only after decode has copied the pixels, since the driver may then overwrite it.
    // Frames that decode rejects go back too, or the queue would run dry.
    control(VIDIOC_QBUF, &frame);
    return picture;
}

bool CaptureDevice::canCapture() const {
    v4l2_capability facts{};
    if (_fd < 0 || v4l2_ioctl(_fd, VIDIOC_QUERYCAP, &facts) != 0) return false;
    // `capabilities` speaks for the whole camera, which may have nodes that capture nothing.
    const auto ofThisNode =
        facts.capabilities & V4L2_CAP_DEVICE_CAPS ? facts.device_caps : facts.capabilities;
    return ofThisNode & V4L2_CAP_VIDEO_CAPTURE;
}

void CaptureDevice::control(unsigned long request, void* argument) const {
    if (v4l2_ioctl(_fd, request, argument) != 0) fail(errno);
}

platform::Image CaptureDevice::decode(const v4l2_buffer& frame) const {
    const std::span<const unsigned char> bytes = _buffers.at(frame.index);
    const std::size_t rowBytes = _format.width * RGB_BYTES;
    const std::size_t stride = std::max<std::size_t>(_format.bytesperline, rowBytes);
    // The last row needs no padding. At 320 by 240 with 1024 bytes a line, this is 1024 * 239 +
    // 960 = 245696.
    const std::size_t needed = stride * (_format.height - 1) + rowBytes;
    if (frame.flags & V4L2_BUF_FLAG_ERROR || frame.bytesused < needed || bytes.size() < needed)
        return {};

    platform::Image picture(static_cast<int>(_format.width), static_cast<int>(_format.height));
    platform::Pixel* pixel = picture.raster().data;
    for (std::size_t y = 0; y < _format.height; ++y) {
        const auto row = bytes.subspan(y * stride, rowBytes);
        for (std::size_t x = 0; x < rowBytes; x += RGB_BYTES) {
            *pixel++ = platform::ALPHA_BITS | row[x] << 16 | row[x + 1] << 8 | row[x + 2];
        }
    }
    return picture;
}

}  // namespace host
