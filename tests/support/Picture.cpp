/*
 * Scans pictures pixel by pixel, to box in what differs from a backdrop or to find the first
 * mismatch between two, and prints rectangles for test messages.
 */
#include "Picture.h"

using namespace platform;

PixelRect Picture::boxOfAllBut(Color backdrop) const {
    PixelRect box;
    for (int y = 0; y < area().bottom; ++y) {
        for (int x = 0; x < area().right; ++x) {
            // Right and bottom are exclusive: a pixel at 3, 4 adds the box 3, 4, 4, 5.
            if (at(x, y) != backdrop) box.include({x, y, x + 1, y + 1});
        }
    }
    return box;
}

testing::AssertionResult Picture::equals(const Picture& other, PixelRect within) const {
    within = within.clipped(area()).clipped(other.area());
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            if (at(x, y) == other.at(x, y)) continue;
            // Coordinates go out before std::hex, so they stay decimal while ORANGE reads ff8f48.
            return testing::AssertionFailure(testing::Message()
                                             << "at " << x << ", " << y << ": " << std::hex
                                             << at(x, y) << " against " << other.at(x, y));
        }
    }
    return testing::AssertionSuccess();
}

std::ostream& platform::operator<<(std::ostream& out, const PixelRect& area) {
    return out << "x " << area.left << ".." << area.right << ", y " << area.top << ".."
               << area.bottom;
}
