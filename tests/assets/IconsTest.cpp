/*
 * Draws each icon on an empty shape and compares its bounds with fixed figures, so an edit that
 * shifts or resizes an icon shows up.
 */
#include "assets/Icons.h"

#include <gtest/gtest.h>

#include "platform/display/Shape.h"

using namespace assets;

TEST(Icons, FillTheirBoxes) {
    // The first two boxes straddle zero because the menu moves those icons to a centre; the others
    // are measured from the button's corner.
    const struct {
        Sketch icon;
        double left, top, right, bottom;
    } cases[] = {
        {undoArrow(), -16, -15, 16.25, 15.85}, {slimBrush(), -15.45, -14, 15.45, 14},
        {broadBrush(), 11, 9, 35.3, 39.7},     {pen(), 9, 9.5, 39.6, 40.3},
        {eraser(), 8.75, 11.5, 40.1, 39.2},    {sponge(), 9, 9.9, 39.1, 40},
    };
    for (const auto& c : cases) {
        platform::Shape shape;
        c.icon.drawOn(shape.graphics());
        EXPECT_NEAR(shape.bounds().left(), c.left, 1e-6);
        EXPECT_NEAR(shape.bounds().top(), c.top, 1e-6);
        EXPECT_NEAR(shape.bounds().right(), c.right, 1e-6);
        EXPECT_NEAR(shape.bounds().bottom(), c.bottom, 1e-6);
    }
}
