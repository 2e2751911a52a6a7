// The camera's thread against a scripted driver: the functions at the end stand in for libv4l2's.

#include "host/CameraFeed.h"

#include <gtest/gtest.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <sys/eventfd.h>

#include <atomic>
#include <cstdarg>
#include <thread>

#include "Picture.h"
#include "Process.h"
#include "ProgramInProcess.h"

namespace {

enum class Health { GOOD, BUSY, HANGING, FLAGGING_ERRORS, CUTTING_SHORT, UNPLUGGED };

// The test's thread and the camera's thread both use these, hence the atomics. A node number of -1
// means that the last opened node has been closed again.
std::atomic<Health> health;
std::atomic<int> openedNode;
std::atomic<int> framesRead;

/// Two by two pixels, whatever is asked for, in rows padded to eight bytes.
unsigned char frame[] = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};

int failWith(int error) {
    errno = error;
    return -1;
}

int dequeue(v4l2_buffer& buffer) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ++framesRead;
    // Being unplugged shows here and not in the other requests, so a feed learns of it when it
    // next asks for a frame.
    if (health == Health::UNPLUGGED) return failWith(ENODEV);
    buffer.flags = health == Health::FLAGGING_ERRORS ? V4L2_BUF_FLAG_ERROR : 0;
    // Nine bytes hold the first padded row of eight and a single byte of the second, which needs
    // six.
    buffer.bytesused = health == Health::CUTTING_SHORT ? 9 : sizeof frame;
    return 0;
}

int answer(unsigned long request, void* argument) {
    switch (request) {
        case VIDIOC_QUERYCAP: {
            auto& facts = *static_cast<v4l2_capability*>(argument);
            facts.capabilities = V4L2_CAP_DEVICE_CAPS | V4L2_CAP_VIDEO_CAPTURE;
            // Both nodes claim video capture in `capabilities`, which speaks for the whole device.
            // Only `device_caps` tells that node 0 delivers metadata, so a feed that trusted the
            // former would stop at the wrong node.
            facts.device_caps = openedNode == 0 ? V4L2_CAP_META_CAPTURE : V4L2_CAP_VIDEO_CAPTURE;
            return 0;
        }
        case VIDIOC_S_FMT:
            // Blocks the calling thread for as long as the driver hangs. Whoever changes the
            // health must also call notify_all, or the thread sleeps on.
            health.wait(Health::HANGING);
            static_cast<v4l2_format*>(argument)->fmt.pix = {
                .width = 2, .height = 2, .pixelformat = V4L2_PIX_FMT_RGB24, .bytesperline = 8};
            return health == Health::BUSY ? failWith(EBUSY) : 0;
        case VIDIOC_QUERYBUF:
            static_cast<v4l2_buffer*>(argument)->length = sizeof frame;
            return 0;
        case VIDIOC_DQBUF:
            return dequeue(*static_cast<v4l2_buffer*>(argument));
        default:
            return 0;
    }
}

struct Feed : testing::Test {
    void start(Health state) {
        health = state;
        feed.emplace(camera, [this] { woken = true; });
    }

    void TearDown() override {
        // Dropping the feed does not wait for a thread that is stuck in the driver. The new health
        // then frees such a thread, and the wait for -1 keeps it from running on into the next
        // test, which shares these globals.
        feed.reset();
        health = Health::UNPLUGGED;
        health.notify_all();
        EXPECT_TRUE(eventually([] { return openedNode == -1; }));
    }

    /// Like the event loop, it looks only when it has been woken.
    bool comesToHaveAPicture(bool wanted) {
        return eventually([&] {
            // The flag is cleared before delivery, so a wake that arrives during deliver() is kept
            // for the next round.
            if (!woken.exchange(false)) return false;
            feed->deliver();
            return camera.picture().empty() != wanted;
        });
    }

    platform::Camera camera;
    std::atomic<bool> woken = false;
    std::optional<host::CameraFeed> feed;
};

}  // namespace

TEST_F(Feed, ShowsTheFirstNodeThatCapturesForAsLongAsItsFramesAreSound) {
    start(Health::GOOD);
    ASSERT_TRUE(comesToHaveAPicture(true));
    EXPECT_EQ(openedNode, 2);
    // Pixel (1, 1) starts at byte 8 + 3 = 11, where 10, 11 and 12 lie. A reader that ignored the
    // padding would start at byte 9.
    EXPECT_EQ(*camera.picture().raster().at(1, 1), 0xFF0A0B0C);

    // Health returns to GOOD before each trouble, so the feed must also recover from flagged and
    // shortened frames.
    for (const Health trouble :
         {Health::FLAGGING_ERRORS, Health::CUTTING_SHORT, Health::UNPLUGGED}) {
        health = Health::GOOD;
        ASSERT_TRUE(comesToHaveAPicture(true));
        health = trouble;
        ASSERT_TRUE(comesToHaveAPicture(false));
    }
}

TEST_F(Feed, LetsGoOfABusyCamera) {
    start(Health::BUSY);
    EXPECT_TRUE(comesToHaveAPicture(false));
    EXPECT_EQ(framesRead, 0);
}

TEST_F(Feed, NeverWaitsForADriverThatHangs) {
    start(Health::HANGING);
    ASSERT_TRUE(eventually([] { return openedNode == 2; }));
    feed->deliver();
    feed.reset();
    // The node is still open: the feed was destroyed while its thread sat in the driver.
    EXPECT_EQ(openedNode, 2);
}

TEST_F(Feed, ReachesTheCornerOfARealScreenWithNoInputToWakeTheProgram) {
    const XServer x(XServer::xvfb(640, 480));
    // The camera hangs until the program has shown its window, so the picture must arrive after
    // the opening. Its two by two pixels then fill 320 by 240, which makes (319, 239) the last one
    // covered.
    health = Health::HANGING;
    const ProgramInProcess inkwell(x);
    health = Health::GOOD;
    health.notify_all();

    ASSERT_TRUE(shows(x, {0, 0}, 0x010203));
    EXPECT_TRUE(shows(x, {319, 0}, 0x040506));
    EXPECT_TRUE(shows(x, {0, 239}, 0x070809));
    EXPECT_TRUE(shows(x, {319, 239}, 0x0A0B0C));
    EXPECT_EQ(x.colorAt({320, 239}), ORANGE);
    EXPECT_EQ(x.colorAt({319, 240}), ORANGE);

    // By now the events of the window's opening are over, and only the camera can wake the loop.
    health = Health::UNPLUGGED;
    EXPECT_TRUE(shows(x, {0, 0}, ORANGE));
}

// Node 0 captures nothing, node 1 is forbidden, and all others are cameras.
int v4l2_open(const char* file, int /*oflag*/, ...) {
    const int node = std::stoi(file + std::size("/dev/video") - 1);
    // Refused before the node is noted, so `openedNode` is never 1.
    if (node == 1) return failWith(EACCES);
    openedNode = node;
    framesRead = 0;
    return eventfd(1, EFD_CLOEXEC);  // always ready to be read
}

int v4l2_close(int fd) {
    openedNode = -1;
    return close(fd);
}

int v4l2_ioctl(int /*fd*/, unsigned long request, ...) {
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    return answer(request, argument);
}

void* v4l2_mmap(void* /*start*/, size_t /*length*/, int /*prot*/, int /*flags*/, int /*fd*/,
                int64_t /*offset*/) {
    return frame;
}

int v4l2_munmap(void* /*start*/, size_t /*length*/) {
    return 0;
}
