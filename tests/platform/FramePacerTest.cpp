/*
 * Feeds a pacer set to 30 frames a second a list of times and checks which frames it lets through.
 */
#include "platform/time/FramePacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(FramePacer, KeepsFramesAPeriodApartButNeverDelaysOneAfterAPause) {
    // A period is 33.3 ms, so after 5 ms the next frame may come at 38.3. The pause starts a new
    // count: beats from 5 ms on would allow 540, but it is only 23 ms after 517.
    const struct {
        std::chrono::milliseconds at;
        bool admitted;
    } frames[] = {{5ms, true},  {6ms, false},  {38ms, false},
                  {39ms, true}, {517ms, true}, {540ms, false}};
    platform::FramePacer pacer(30);
    for (const auto& frame : frames) {
        EXPECT_EQ(pacer.admit(platform::Instant(frame.at)), frame.admitted) << frame.at.count();
    }
}
