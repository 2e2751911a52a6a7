/*
 * Strokes two open, slightly wobbly curves that together nearly close a square, leaving small gaps
 * at the upper left and on the right.
 */
#include "assets/Marker.h"

namespace assets {

using platform::Path;

void drawMarker(platform::Graphics& graphics) {
    constexpr platform::Color BRICK_RED = 0xC74744;

    // The middle of the line touches each of these once, at the end of a curve.
    constexpr double LEFT = -1.15;
    // The handles next to such a point share its coordinate, which makes the curve turn back there
    // instead of passing it.
    constexpr double TOP = -0.75;
    constexpr double RIGHT = 48.9;
    constexpr double BOTTOM = 48.55;

    const Path overTheTop = Path()
                                .moveTo({4, 0.5})
                                .curveTo({9, 0.1}, {13, TOP}, {19, TOP})
                                .curveTo({28, TOP}, {36, 1.1}, {47.3, 0})
                                .curveTo({47.6, 6}, {RIGHT, 12}, {RIGHT, 19});
    const Path roundTheBottom = Path()
                                    .moveTo({48.2, 23.4})
                                    .curveTo({47.3, 31}, {48.7, 40}, {48, 47.7})
                                    .curveTo({42, 47.6}, {38, BOTTOM}, {31, BOTTOM})
                                    .curveTo({21, BOTTOM}, {12, 46.9}, {0.3, 48})
                                    .curveTo({0.6, 40}, {LEFT, 34}, {LEFT, 26})
                                    .curveTo({LEFT, 17}, {0.7, 10}, {-0.3, 1.4});

    // Half of the 3 lies outside the middle of the line: LEFT at -1.15 reaches -2.65, and BOTTOM
    // at 48.55 reaches 50.05.
    graphics.lineStyle(3, BRICK_RED);
    graphics.drawPath(overTheTop);
    graphics.drawPath(roundTheBottom);
}

}  // namespace assets
