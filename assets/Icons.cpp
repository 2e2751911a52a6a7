/*
 * Builds six button pictures as stacks of flat colour areas. Each function lays out its outlines
 * in handy coordinates with y growing downward, paints them from back to front into a local
 * Sketch, where later areas hide the seams of earlier ones, and fits the result to its place. The
 * five tools are also turned before that fit. Outlines that are shaded into each other need
 * matching steps, so an edit to one has to be repeated in its partner.
 */
#include "assets/Icons.h"

namespace assets {
namespace {

constexpr Color DEEP_BLUE = 0x143F8F;
constexpr Color BLUE = 0x2A74D8;
constexpr Color SKY_BLUE = 0x74BCFF;
constexpr Color GRAPHITE = 0x1F1F1F;
constexpr Color DARK_STEEL = 0x6C6C6C;
constexpr Color BRIGHT_STEEL = 0xF2F2F2;
constexpr Color DARK_BROWN = 0x57300F;
constexpr Color LIGHT_BROWN = 0xC98A48;

}  // namespace

Sketch undoArrow() {
    const Path body = Path()
                          .moveTo({0, 11})
                          .lineTo({13, 0})
                          .lineTo({13, 6.2})
                          .curveTo({24, 5.6}, {31, 10.5}, {31, 18.5})
                          .curveTo({31, 24}, {26.5, 28.5}, {19, 29.6})
                          .curveTo({22, 27}, {23.2, 24.6}, {23.2, 22})
                          .curveTo({23.2, 17.6}, {19.4, 15.4}, {13, 15.8})
                          .lineTo({13, 22});
    // Like body and gleam, this is one move, two lines, four curves and a line, so that shade can
    // slide each outline into the next. A curve added to one has to be added to all three.
    const Path face = Path()
                          .moveTo({1.6, 11})
                          .lineTo({12, 2.2})
                          .lineTo({12, 7.3})
                          .curveTo({23.4, 6.4}, {30, 11}, {30, 18.5})
                          .curveTo({30, 22.8}, {27, 26.4}, {22.2, 28})
                          .curveTo({23.6, 26}, {24.3, 24}, {24.3, 22})
                          .curveTo({24.3, 16.6}, {19.4, 14}, {12, 14.7})
                          .lineTo({12, 19.7});
    const Path gleam = Path()
                           .moveTo({4.6, 10.2})
                           .lineTo({10.8, 5})
                           .lineTo({10.8, 8.8})
                           .curveTo({22, 7.6}, {27.6, 11}, {28.4, 16.5})
                           .curveTo({28.5, 17.4}, {28.5, 18.4}, {28.3, 19.4})
                           .curveTo({28.2, 18.6}, {28, 17.8}, {27.7, 17})
                           .curveTo({26, 12}, {20, 9.6}, {10.8, 10.3})
                           .lineTo({9, 10.3});
    // Offset down and to the right, away from the light. Being mapped from body, it has the same
    // steps and can be shaded into it.
    const Path shadow = body.mapped([](Point p) { return Point{p.x + 1.25, p.y + 1.25}; });

    Sketch arrow;
    arrow.shade({0xDADADA, 0x8A8A8A, 7}, shadow, body);
    arrow.shade({DEEP_BLUE, 0x1F5FBF, 4}, body, face);
    arrow.shade({0x2368CC, SKY_BLUE, 20}, face, gleam);
    // The body is 31 by 29.6 and the shadow adds 1.25 each way, so the picture already measures
    // 32.25 by 30.85 and this only moves it. A change to the outline or the offset would make it
    // stretch, unless the box changes too.
    return arrow.fit({-16, -15, 32.25, 30.85});
}

Sketch slimBrush() {
    const Path handle = Path()
                            .moveTo({-1.9, 24})
                            .curveTo({-3, 19}, {-2, 8}, {-1.2, 1.1})
                            .curveTo({-1, -0.4}, {1, -0.4}, {1.2, 1.1})
                            .curveTo({2, 8}, {3, 19}, {1.9, 24});
    const Path ferrule = rounded({{-2.2, 23}, {2.2, 23}, {1.7, 30}, {-1.7, 30}}, 0.4);
    const Path bristles = Path()
                              .moveTo({-1.6, 29.5})
                              .curveTo({-4.6, 33}, {-2.4, 37.6}, {1.2, 41.5})
                              .curveTo({0.8, 37.6}, {4.8, 33.6}, {1.6, 29.5});

    Sketch brush;
    brush.shadeRod({DEEP_BLUE, SKY_BLUE, 5}, handle, -0.6);
    brush.shadeRod({DARK_BROWN, LIGHT_BROWN, 4}, bristles, -0.8);
    // The ferrule comes last because it covers both joints: it spans 23 to 30, while the handle
    // runs on to y = 24 beneath it and the bristles start at 29.5.
    brush.shadeRod({DARK_STEEL, BRIGHT_STEEL, 4}, ferrule, -0.7);
    // Turning changes the bounds, so it comes before fitting. Both return a reference to the local
    // brush, and returning by value copies it out.
    return brush.turn(48).fit({-15.45, -14, 30.9, 28});
}

Sketch broadBrush() {
    const Path handle = Path()
                            .moveTo({-7.6, 17.5})
                            .curveTo({-7.6, 13}, {-2, 14.6}, {-2, 10.6})
                            .curveTo({-2, 8}, {-3, 6}, {-3, 3.2})
                            .curveTo({-3, -1}, {3, -1}, {3, 3.2})
                            .curveTo({3, 6}, {2, 8}, {2, 10.6})
                            .curveTo({2, 14.6}, {7.6, 13}, {7.6, 17.5});
    const Path hangingHole = oval({0, 3.1}, 1, 1);
    const Path ferrule = roundedBox(-8, 16.8, 8, 21.6, 0.7);
    const Path crimp = roundedBox(-8, 19.6, 8, 20.2, 0.1);
    const Path bristles = rounded({{-7.5, 20.5}, {7.5, 20.5}, {8.6, 31}, {-8.6, 31}}, 1.2);

    Sketch brush;
    brush.shadeRod({DEEP_BLUE, 0x5FAAF5, 9}, handle, -0.8);
    // A white disc rather than a real hole, so it shows white whatever lies behind the icon.
    brush.fill(0xFFFFFF, hangingHole);
    brush.shadeRod({0x74431A, LIGHT_BROWN, 7}, bristles, -3);
    for (const Point root : {Point{-5.2, 24}, {-2.6, 25.5}, {0, 23.4}, {2.6, 25.2}, {5.2, 23.8}}) {
        // The partings fan out with the flaring bristles: a root at x = -5.2 ends around -5.72, in
        // a wedge 0.9 wide at the bristles' lower edge.
        const double end = root.x * 1.1;
        const Path parting = Path().moveTo(root).lineTo({end + 0.45, 31}).lineTo({end - 0.45, 31});
        brush.fill(DARK_BROWN, parting);
    }
    brush.shadeRod({0x7C7C7C, BRIGHT_STEEL, 7}, ferrule, -3.5);
    brush.fill(DARK_STEEL, crimp);
    return brush.turn(24).fit({11, 9, 24.3, 30.7});
}

Sketch pen() {
    const Path barrel = Path()
                            .moveTo({-2.4, 29})
                            .curveTo({-3.5, 22}, {-3.4, 10}, {-2.9, 2.6})
                            .curveTo({-2.6, -0.9}, {2.6, -0.9}, {2.9, 2.6})
                            .curveTo({3.4, 10}, {3.5, 22}, {2.4, 29});
    const Path clip =
        rounded({{2.4, 3.4}, {5, 3.8}, {4.8, 15}, {3.7, 15}, {3.8, 5.2}, {2.4, 5.2}}, 0.5);
    const Path band = roundedBox(-3.4, 16.2, 3.4, 18.2, 0.3);
    const Path nib = Path()
                         .moveTo({-1.8, 28.5})
                         .curveTo({-1.8, 30.4}, {-2.4, 31.6}, {-3.1, 32.8})
                         .curveTo({-1.8, 35.4}, {-0.8, 38}, {0, 41})
                         .curveTo({0.8, 38}, {1.8, 35.4}, {3.1, 32.8})
                         .curveTo({2.4, 31.6}, {1.8, 30.4}, {1.8, 28.5});
    const Path slit = Path().moveTo({-0.3, 33.4}).lineTo({0.3, 33.4}).lineTo({0, 41});
    const Path breather = oval({0, 33.2}, 0.7, 0.7);

    Sketch pen;
    pen.shadeRod({0x5E5E5E, 0xE2E2E2, 5}, nib, -0.6);
    pen.fill(GRAPHITE, slit);
    pen.fill(GRAPHITE, breather);
    // Painted before the barrel, which then hides the clip's inner edge.
    pen.fill(0x777777, clip);
    pen.shadeRod({GRAPHITE, 0x858585, 7}, barrel, -1.2);
    // The band shares the barrel's gleam at -1.2, so that the light runs on in one stripe.
    pen.shadeRod({0x9C9C9C, BRIGHT_STEEL, 4}, band, -1.2);
    return pen.turn(45).fit({9, 9.5, 30.6, 30.8});
}

Sketch eraser() {
    const Path rubber = roundedBox(-8, 14, 8, 30, 3.4);
    const Path rubberSide = roundedBox(-7.3, 14, 7.3, 29.3, 2.9);
    const Path rubberTop = roundedBox(-7.2, 14, 3.2, 27.6, 2.6);
    const Path rubberGleam = roundedBox(-6.4, 14, 1.6, 26.2, 2.2);
    const Path sleeve =
        rounded({{-8.4, 0}, {4, 0}, {8.4, 1.8}, {8.4, 20.6}, {4, 18.8}, {-8.4, 18.8}}, 0.8);
    const Path sleeveTop = roundedBox(-8.4, 0, 4, 18.8, 0.8);
    const Path sleeveGleam = roundedBox(-7.2, 1.2, -4, 17.6, 0.8);
    const Path label = roundedBox(-8.4, 12.6, 4, 15.2, 0.1);
    const Path labelSide = rounded({{4, 12.6}, {8.4, 14.4}, {8.4, 17}, {4, 15.2}}, 0.1);

    Sketch block;
    block.shade({0x858585, 0xC2C2C2, 3}, rubber, rubberSide);
    block.shade({0xDEDEDE, 0xF8F8F8, 4}, rubberTop, rubberGleam);
    // The whole sleeve gets the dark tone first. The lighter front face then covers it up to x =
    // 4, and what stays dark to the right is the side face.
    block.fill(DEEP_BLUE, sleeve);
    block.shade({BLUE, 0x5FAAF5, 7}, sleeveTop, sleeveGleam);
    block.fill(0xD6EBFF, label);
    // Carries the label round the edge. It drops 1.8 over a width of 4.4, the same slant as the
    // sleeve's side.
    block.fill(0x86A9DA, labelSide);
    return block.turn(54).fit({8.75, 11.5, 31.35, 27.7});
}

Sketch sponge() {
    // A soft block, pinched in the middle from being squeezed.
    const Path top = Path()
                         .moveTo({0, 8})
                         .curveTo({0, 1}, {3, 0}, {7.5, 0})
                         .curveTo({11, 0}, {12, 1.4}, {15, 1.4})
                         .curveTo({18, 1.4}, {19, 0}, {22.5, 0})
                         .curveTo({27, 0}, {30, 1}, {30, 8})
                         .curveTo({30, 13}, {27, 14}, {22.5, 14})
                         .curveTo({19, 14}, {18, 12.6}, {15, 12.6})
                         .curveTo({12, 12.6}, {11, 14}, {7.5, 14})
                         .curveTo({3, 14}, {0, 13}, {0, 8});
    // Pulls the lower half down by 6.5 to give the block its front face, so the bottom edge goes
    // from y = 14 to 20.5. Points at exactly 8 stay, which keeps both ends joined to the top.
    const Path block = top.mapped([](Point p) { return Point{p.x, p.y > 8 ? p.y + 6.5 : p.y}; });
    // Shrinks an outline toward (9, 7), left of the top's middle, where the light falls. With a
    // share of 0.5 the right end at x = 30 comes to 19.5 and the left end at 0 to 4.5.
    const auto lit = [](const Path& area, double share) {
        return area.mapped([&](Point p) {
            return Point{9 + (p.x - 9) * share, 7 + (p.y - 7) * share};
        });
    };
    const Point topPores[] = {{4, 4.4},    {8.6, 2.8},  {3.6, 9},    {7.6, 7},
                              {7.4, 11.4}, {12.4, 4.8}, {12, 9.8},   {17.6, 3.8},
                              {22.4, 2.8}, {26.4, 5},   {26.6, 9.6}, {22.6, 11.6}};
    const Point sidePores[] = {{3.4, 15.4},  {7, 17.6},    {10.6, 16},  {15, 16.2},
                               {19.2, 15.8}, {22.6, 17.8}, {26.4, 15.6}};
    const struct {
        Point centre;
        double radius;
    } bubbles[] = {{{9, -3}, 3.2}, {{15, -4.6}, 2}, {{4.4, -7}, 1.6}};

    Sketch sponge;
    sponge.shade({0xC28A08, 0xEDB51A, 9}, block, lit(block, 0.82));
    sponge.shade({0xF8CE2E, 0xFFEE85, 15}, top, lit(top, 0.5));
    for (const Point pore : topPores) sponge.fill(0xDBA514, oval(pore, 0.9, 0.65));
    for (const Point pore : sidePores) sponge.fill(0xA87204, oval(pore, 0.8, 0.7));
    sponge.fill(0x3FA34D, oval({17, 8.8}, 1.5, 1.1));
    sponge.fill(0xD9402F, oval({21.6, 7}, 1.3, 1));
    for (const auto& [centre, radius] : bubbles) {
        const Point glint{centre.x - radius / 8, centre.y - radius / 6};
        sponge.shade({0x3F93E8, 0xEAF6FF, 3}, oval(centre, radius, radius),
                     oval(glint, radius * 0.55, radius * 0.55));
    }
    // The bubbles count toward the bounds too, so moving or resizing them can change the sponge's
    // own size in the box.
    return sponge.turn(-16).fit({9, 9.9, 30.1, 30.1});
}

}  // namespace assets
