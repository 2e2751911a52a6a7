/*
 * Tests how display objects are measured and how their changes get to the screen. One test follows
 * the extent of a sprite through its outline, child and scale. The others change a tree step by
 * step and look at the screen: the repainted picture must equal one rendered from scratch, and the
 * repainted areas must be no larger than what was painted.
 */
#include <gmock/gmock.h>

#include "Screen.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::shared_ptr<Shape> square(Color color, double side) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(color);
    shape->graphics().drawRect(0, 0, side, side);
    return shape;
}

}  // namespace

TEST(DisplayTree, ExtentIsTheScaledBoxOfAllThatShows) {
    Sprite sprite;
    sprite.width(50);  // there is nothing to scale yet
    EXPECT_EQ(sprite.width(), 0);

    sprite.graphics().lineStyle(2, BLACK);
    // The curve's highest point is 3/4 of the way to its control points, at y = -30. The 2 wide
    // line adds 1 on each side, so the outline covers x from -1 to 11 and reaches up to y = -31.
    sprite.graphics().drawPath(Path().moveTo({0, 0}).curveTo({0, -40}, {10, -40}, {10, 0}));
    const auto child = square(BLACK, 10);
    child->x(19);
    sprite.addChild(child);
    // From the outline's left edge at -1 to the child's right edge at 19 + 10 = 29. The height
    // runs from -31 to the child's bottom at 10.
    EXPECT_DOUBLE_EQ(sprite.width(), 30);
    EXPECT_DOUBLE_EQ(sprite.height(), 41);  // the curve peaks at -30

    sprite.scaleX(3);
    // The width is measured against the unscaled 30, so the scale of 3 is replaced by 2 and the
    // left edge moves from -1 to -2.
    sprite.width(60);
    EXPECT_DOUBLE_EQ(sprite.bounds().left(), -2);
    EXPECT_DOUBLE_EQ(sprite.height(), 41);
}

TEST(DisplayTree, EveryChangeReachesTheScreen) {
    Screen screen(200, 150);
    const auto group = screen.add<Sprite>();
    const auto other = screen.add<Sprite>();
    const auto red = square(0xFF0000, 30);
    const auto pixels = std::make_shared<BitmapData>(40, 40, true, 0x800000FF);

    // The order counts, as each step must visibly change what the earlier ones left. Adding red a
    // second time does so only because the bitmap was put on top of it in between.
    const std::function<void()> changes[] = {
        [&] { group->addChild(red); },
        [&] { group->addChild(std::make_shared<Bitmap>(pixels)); },
        [&] { group->x(50.3); },
        [&] { group->scaleY(2.5); },
        [&] {
            // Nothing in the tree is touched here; the change has to travel from the pixels to the
            // Bitmap that shows them.
            pixels->fillRect({5, 5, 10, 10}, 0xFF00FF00);
        },
        [&] { group->addChild(red); },
        [&] { red->transform().colorTransform({.color = 0x00FFFF}); },
        [&] { other->addChild(red); },
        [&] { other->graphics().beginFill(BLACK), other->graphics().drawCircle(128, 64, 20); },
        [&] { screen.stage.removeChild(*other); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        // A copy, since the picture on the screen is about to change.
        const Picture before = screen.shown();
        change();
        EXPECT_FALSE(screen.shown().equals(before));
        EXPECT_TRUE(screen.shown().equals(screen.renderedAfresh()));
    }
}

TEST(DisplayTree, OnlyWhatIsPaintedIsRepainted) {
    Screen screen(1000, 800);
    // Gets the first full repaint out of the way, so that later ones report only what the test
    // causes.
    screen.repaint();
    const auto pixels = std::make_shared<BitmapData>(1000, 800, true, 0);
    const auto bitmap = screen.add<Bitmap>(pixels);
    // The bitmap covers the whole stage but is fully transparent, so adding it asks for no
    // repaint.
    EXPECT_FALSE(screen.stage.needsRepaint());

    // Left, top, right and bottom of each square. The two must stay separate, as one box around
    // both would cover most of the stage.
    const auto bothCorners = ElementsAre(PixelRect{60, 5, 70, 15}, PixelRect{990, 785, 1000, 795});
    pixels->draw(*square(BLACK, 10), {.tx = 60, .ty = 5});
    pixels->draw(*square(BLACK, 10), {.tx = 990, .ty = 785});
    EXPECT_THAT(screen.repaint(), bothCorners);
    EXPECT_THAT(screen.repaint(), IsEmpty());

    screen.stage.removeChild(*bitmap);
    // Taking the bitmap away repaints the two painted spots and not its full 1000 by 800.
    EXPECT_THAT(screen.repaint(), bothCorners);
}
