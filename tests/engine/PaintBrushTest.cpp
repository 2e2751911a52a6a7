/*
 * Drives the layer of strokes directly, without the pad around it, and judges it by the pixels on
 * a fake screen. Strokes are opened with `beginPaint`, extended with `brushMove` and closed with
 * `endPaint`, each under an id. Most checks compare the box around everything painted, so a stray
 * dab anywhere makes them fail.
 */
#include "engine/brush/PaintBrush.h"

#include <gmock/gmock.h>

#include <cmath>

#include "FakeRuntime.h"
#include "Screen.h"

using namespace platform;
using namespace com::jt::utils::quillpad;
using brush::PaintBrush;
using testing::ElementsAre;

namespace {

struct BrushLayer : testing::Test {
    BrushLayer() {
        // Orange differs from every colour used here, so black pen, white eraser and grey brushes
        // all stand out against it.
        Sprite& backdrop = *screen.add<Sprite>();
        backdrop.graphics().beginFill(ORANGE);
        backdrop.graphics().drawRect(0, 0, 200, 200);
        screen.stage.addChild(layer);
    }

    PixelRect painted() { return screen.shown().boxOfAllBut(ORANGE); }

    // A constant in place of chance makes the brushes' random colour predictable.
    FakeRuntime runtime{{.random = [] { return 0.5; }}};
    Screen screen{200, 200};
    std::shared_ptr<PaintBrush> layer = std::make_shared<PaintBrush>();
};

}  // namespace

TEST_F(BrushLayer, EachStyleStampsItsTipCentredOnThePoint) {
    constexpr Color HALF_WAY = 0x800000;  // 0.5 × 0xFFFFFF, rounded up
    // Right and bottom are exclusive, so the pen's 97 to 103 is 6 pixels. At 0.66 the eraser's 50
    // becomes 33, from 83.5 to 116.5, which touches the 34 pixels from 83 to 117.
    const struct {
        const char* style;
        double ratio;
        PixelRect box;
        Color color;
    } cases[] = {
        {"PEN_BRUSH", 1, {97, 97, 103, 103}, BLACK},
        {"PEN_BRUSH", 0.66, {98, 98, 102, 102}, BLACK},
        {"ERASER_BRUSH", 1, {75, 75, 125, 125}, WHITE},
        {"ERASER_BRUSH", 0.66, {83, 83, 117, 117}, WHITE},
        {"LARGE_BRUSH", 1, {80, 97, 120, 103}, HALF_WAY},
        {"LARGE_BRUSH", 0.66, {87, 98, 113, 102}, HALF_WAY},
        {"SMALL_BRUSH", 1, {92, 95, 108, 105}, HALF_WAY},
        {"SMALL_BRUSH", 0.66, {94, 96, 106, 104}, HALF_WAY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " at " << c.ratio);
        layer->beginPaint("1", newPoint(100, 100), c.style, c.ratio);
        // Opening a stroke only sets its start; the first move paints.
        EXPECT_TRUE(painted().empty());

        layer->brushMove("1", newPoint(100, 100));
        EXPECT_EQ(painted(), c.box);
        EXPECT_EQ(screen.at(100, 100), c.color);
        // Clears the picture and frees the id for the next case.
        layer->removeChild(*layer->getStroke("1"));
    }
}

TEST_F(BrushLayer, RefusesPointsOnOrBeyondTheTopAndLeftEdges) {
    layer->beginPaint("1", newPoint(0, 50), "PEN_BRUSH", 1);
    const Point refused[] = {{0, 50}, {50, 0}, {-1, 50}, {50, -1}, {NAN, 50}, {50, NAN}};
    for (const Point& point : refused) layer->brushMove("1", newPoint(point.x, point.y));
    EXPECT_TRUE(painted().empty());

    layer->brushMove("1", newPoint(0.5, 60));
    // The line runs from the opening point at y 50 to 60, and the tip adds 3 at either end: 47 to
    // 63. The refused points have not moved its start.
    EXPECT_EQ(painted(), (PixelRect{0, 47, 3, 63}));
}

TEST_F(BrushLayer, AnUnknownStyleOpensNothingButRaisesAnOpenStroke) {
    layer->beginPaint("1", newPoint(5, 5), "PEN_BRUSH", 1);
    layer->beginPaint("2", newPoint(5, 5), "PEN_BRUSH", 1);
    // Style names are case-sensitive, so this one is unknown.
    layer->beginPaint("3", newPoint(5, 5), "pen_brush", 1);
    layer->beginPaint("1", newPoint(5, 5), "", 1);
    EXPECT_EQ(layer->getStroke("3"), nullptr);
    // Children are listed from the back, so "1" has come to lie above "2".
    EXPECT_THAT(layer->children(), ElementsAre(layer->getStroke("2"), layer->getStroke("1")));
}

TEST_F(BrushLayer, AnEndedStrokeStaysShownButTakesNoMorePoints) {
    layer->beginPaint("1", newPoint(50, 50), "PEN_BRUSH", 1);
    layer->brushMove("1", newPoint(50, 50));
    layer->endPaint("1");
    layer->brushMove("1", newPoint(90, 90));
    EXPECT_EQ(layer->getStroke("1"), nullptr);
    EXPECT_EQ(painted(), (PixelRect{47, 47, 53, 53}));
}

TEST_F(BrushLayer, ATipWithoutASizePaintsNothing) {
    // NaN fails every comparison, so it could slip past a check that catches zero.
    for (const double ratio : {0.0, double{NAN}}) {
        for (const char* style : {"PEN_BRUSH", "ERASER_BRUSH", "LARGE_BRUSH", "SMALL_BRUSH"}) {
            layer->beginPaint("1", newPoint(50, 50), style, ratio);
            layer->brushMove("1", newPoint(60, 60));
        }
    }
    EXPECT_TRUE(painted().empty());
}
