/*
 * Checks number conversion and then the pixel results of BitmapData: its size limits, clipping,
 * blending and filling. The drawing tests start from a bitmap of one known colour, draw squares
 * through a translation matrix, and compare single pixels or, with expectOnly, the entire bitmap.
 * That comparison also catches stray pixels outside the expected area.
 */
#include "platform/display/BitmapData.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "Picture.h"
#include "platform/basics/Conversions.h"
#include "platform/display/Shape.h"
#include "platform/raster/SizeError.h"

using namespace platform;

namespace {

// Fully transparent, yet with a colour, so a test also notices when untouched pixels lose the
// colour beneath their zero alpha.
constexpr std::uint32_t BLANK = 0x00FF3300;

void drawSquare(BitmapData& bitmap, Color color, double side, Point at) {
    Shape square;
    square.graphics().beginFill(color);
    square.graphics().drawRect(0, 0, side, side);
    square.x(7);  // the matrix alone places what is drawn
    square.scaleY(3);
    bitmap.draw(square, {.tx = at.x, .ty = at.y});
}

// An empty area demands that the whole bitmap is still BLANK, and argb then plays no part.
void expectOnly(const BitmapData& bitmap, std::uint32_t argb, const PixelRect& area) {
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            ASSERT_EQ(bitmap.getPixel32(x, y), area.contains({x, y}) ? argb : BLANK)
                << "at " << x << ", " << y << " with " << area;
        }
    }
}

}  // namespace

TEST(Conversions, TruncateAndWrap) {
    // Fractions are cut toward zero and the rest wraps modulo 2^32, so 2^31 becomes INT_MIN and
    // 2^32 + 5.5 becomes 5. Doubles just above 2^63 are 2048 apart, which makes 2^63 + 2048 the
    // first one beyond it; it does not fit a 64-bit integer either. -1e300 is a multiple of 2^32
    // and gives 0.
    const struct {
        double value;
        int expected;
    } cases[] = {
        {2.7, 2},          {-2.7, -2},
        {0x1p31, INT_MIN}, {-0x1p31 - 1, INT_MAX},
        {0x1p32 + 5.5, 5}, {0x1p63 + 2048, 2048},
        {-1e300, 0},       {NAN, 0},
        {INFINITY, 0},     {-HUGE_VAL, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(toInt32(c.value), c.expected) << c.value;
}

TEST(BitmapData, RefusesSizesItCannotHold) {
    // In the last pair each side is positive and fits an int, but their product does not.
    const PixelPoint sizes[] = {{0, 1}, {1, 0}, {-5, 5}, {5, INT_MIN}, {INT_MAX, INT_MAX}};
    for (const auto& size : sizes) EXPECT_THROW(BitmapData(size.x, size.y, true, 0), SizeError);
}

TEST(BitmapData, DrawsExactlyAcrossTileBordersAndEdges) {
    // Some squares are cut off: at x = -4 six columns remain, at 125 five, and at {129, 99} a
    // single pixel. {130, 50} and {-10, -10} lie just outside and must leave nothing.
    const PixelPoint corners[] = {{59, 59},  {64, 54}, {11, 3},   {-4, 30},  {30, -9},
                                  {125, 30}, {30, 95}, {129, 99}, {130, 50}, {-10, -10}};
    for (const auto& at : corners) {
        BitmapData bitmap(130, 100, true, BLANK);
        drawSquare(bitmap, 0x123456, 10, {1.0 * at.x, 1.0 * at.y});
        expectOnly(bitmap, 0xFF123456, PixelRect{0, 0, 10, 10}.moved(at));
    }
}

TEST(BitmapData, DrawsNothingAtPlacesThatDoNotExist) {
    BitmapData bitmap(70, 70, true, BLANK);
    // 2^32 is the treacherous one: wrapped to an int it would be 0, and the square would appear at
    // the edge.
    for (const double far : {double{NAN}, double{INFINITY}, -1e300, 0x1p31, 0x1p32, -0x1p31}) {
        for (const double side : {10, 200}) {
            drawSquare(bitmap, BLACK, side, {far, 5});
            drawSquare(bitmap, BLACK, side, {5, far});
        }
    }
    expectOnly(bitmap, 0, {});
}

TEST(BitmapData, BlendsPartlyCoveredPixels) {
    BitmapData bitmap(20, 20, true, BLANK);
    const auto alphaAt = [&](int x) { return bitmap.getPixel32(x, 5) >> 24; };
    drawSquare(bitmap, 0xFF0000, 10, {0.5, 0});
    // Half of pixel 0 is covered, so its alpha is about 255 / 2. The second square covers half of
    // what is left: 128 + 127 / 2 is about 191.
    EXPECT_NEAR(alphaAt(0), 128, 1);
    drawSquare(bitmap, 0xFF0000, 10, {0.5, 0});
    EXPECT_NEAR(alphaAt(0), 191, 1);

    drawSquare(bitmap, 0x0000FF, 10, {5.5, 0});
    EXPECT_NEAR(alphaAt(0), 191, 1);
    EXPECT_EQ(bitmap.getPixel32(4, 5), 0xFFFF0000);
    // Blue starts in the middle of pixel 5, which becomes an even mix with the opaque red below
    // it. Pixel 4 stays red and pixel 6 is wholly blue.
    EXPECT_NEAR(bitmap.getPixel32(5, 5) & 0xFF, 128, 1);
    EXPECT_EQ(bitmap.getPixel32(6, 5), 0xFF0000FF);
}

TEST(BitmapData, FillRectReplacesPixels) {
    BitmapData bitmap(130, 100, true, 0xFF00FF00);
    // The far corner is beyond the range of int and must be clipped to the bitmap. The result has
    // to be exactly the half-transparent red, with no green mixed in.
    bitmap.fillRect({-5, -5, 1e12, 1e12}, 0x80FF0000);
    bitmap.fillRect({70, 0, 60, 100}, BLANK);
    expectOnly(bitmap, 0x80FF0000, {0, 0, 70, 100});

    // A bitmap without transparency takes the colour but forces alpha to 0xFF.
    EXPECT_EQ(BitmapData(1, 1, false, BLANK).getPixel32(0, 0), 0xFFFF3300);
}
