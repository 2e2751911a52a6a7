/*
 * Paints a strip 300 wide and 30 high from back to front: the shaded panel, a bunch of ribbons at
 * each end, an inkwell, and the name as stroked lines. The parts are drawn in the strip's own
 * coordinates; only the ribbons are fitted, since the same bunch serves both ends.
 */
#include "assets/Strip.h"

#include "assets/Sketch.h"

namespace assets {
namespace {

constexpr Color MIDNIGHT = 0x14264F;
constexpr Color INK = 0x21407F;
constexpr Color CREAM = 0xFFF4DC;
constexpr Color CORAL = 0xF0574F;
constexpr Color TANGERINE = 0xFF8F48;
constexpr Color SUNFLOWER = 0xFFD447;
constexpr Color MINT = 0x4CCB9A;
constexpr Color SKY = 0x5FB4FF;

Sketch panel() {
    Sketch panel;
    // Both boxes have four corners and so the same steps. The outer one covers the whole strip;
    // the inner one's radius of 12 is half its height, which makes its ends fully round.
    panel.shade({MIDNIGHT, INK, 10}, roundedBox(0, 0, 300, 30, 0.01),
                roundedBox(85, 3, 215, 27, 12));
    return panel;
}

/// Five ribbons that sweep in from the left edge and run out in drops.
Sketch ribbons() {
    const struct {
        Color tone;
        double y;
        double length;
    } ribbons[] = {{CORAL, 6, 74},
                   {TANGERINE, 9.6, 86},
                   {SUNFLOWER, 13.2, 80},
                   {MINT, 16.8, 88},
                   {SKY, 20.4, 72}};

    Sketch paint;
    for (const auto& [tone, y, length] : ribbons) {
        // Spreads the tips a little wider than the left ends: the middle ribbon at y = 13.2 ends
        // at 15, the first at 6 ends at 7.08.
        const Point tip{length, 15 + (y - 13.2) * 1.1};
        // The upper edge runs out to the tip and the lower one comes back, 3.8 below it at the
        // left. Ribbons start 3.6 apart, so there each overlaps the one before by 0.2.
        paint.fill(tone, Path()
                             .moveTo({0, y})
                             .curveTo({10, y - 4}, {20, y - 3}, {30, y + 0.5})
                             .curveTo({44, y + 5.4}, {56, y + 3.6}, tip)
                             .curveTo({56, y + 7}, {44, y + 9.2}, {30, y + 4.3})
                             .curveTo({20, y + 0.8}, {10, y - 0.2}, {0, y + 3.8}));
        paint.fill(tone, oval({tip.x + 3, tip.y - 0.5}, 1.2, 1));
    }
    return paint;
}

Sketch inkwell() {
    const Path feather = Path()
                             .moveTo({111.4, 13})
                             .curveTo({111, 7}, {116, 3.2}, {123, 2.6})
                             .curveTo({121.4, 6.6}, {118, 9.6}, {113.4, 10.2})
                             .lineTo({112.4, 13});
    const Path glass =
        rounded({{107.4, 14}, {115.6, 14}, {119.6, 18}, {119.6, 26}, {103.4, 26}, {103.4, 18}}, 2);
    const Path ink = roundedBox(104.8, 19, 118.2, 24.6, 1.2);
    const Path lip = roundedBox(107.2, 12, 115.8, 14.6, 0.9);

    Sketch well;
    well.fill(SUNFLOWER, feather);
    well.fill(CREAM, glass);
    well.shadeRod({0x1F5FBF, SKY, 4}, ink, 107.5);
    // The lip comes last and hides the feather's end at y = 13 and the top edge of the glass.
    well.fill(TANGERINE, lip);
    return well;
}

/// "Inkwell" in one even line, standing on y = 22.
Path lettering() {
    Path name;
    const auto stem = [&](double x, double top) { name.moveTo({x, top}).lineTo({x, 22}); };
    const auto letterL = [&](double x) {
        name.moveTo({x, 7.5}).lineTo({x, 19.4}).curveTo({x, 21.2}, {x + 0.8, 22}, {x + 2.2, 22});
    };
    stem(128.5, 8);     // I
    stem(134.5, 12.6);  // n
    name.moveTo({134.5, 16.4}).curveTo({135, 11.2}, {142, 11.2}, {142, 16}).lineTo({142, 22});
    stem(147.5, 7.5);  // k
    name.moveTo({154, 12.6}).lineTo({147.8, 18}).moveTo({150.2, 16.2}).lineTo({154.6, 22});
    name.moveTo({158.4, 12.6})
        .lineTo({161.4, 22})
        .lineTo({164.6, 13.6})  // w
        .lineTo({167.8, 22})
        .lineTo({170.8, 12.6});
    name.moveTo({174.8, 17.2})
        .lineTo({183, 16.8})  // e
        .curveTo({183, 11}, {174.6, 10.8}, {174.6, 17.2})
        .curveTo({174.6, 22.2}, {179.6, 23}, {182.4, 21});
    letterL(187.8);
    letterL(194.2);
    return name;
}

}  // namespace

void drawStrip(platform::Graphics& graphics) {
    panel().drawOn(graphics);
    ribbons().fit({0, 3.5, 94, 23}).drawOn(graphics);
    // A half turn, not a mirror image, so here the blue ribbon is on top and the coral one at the
    // bottom.
    ribbons().turn(180).fit({206, 3.5, 94, 23}).drawOn(graphics);
    inkwell().drawOn(graphics);
    // Set after the last sketch, as the sketches are meant to be plain fills.
    graphics.lineStyle(2.2, CREAM);
    graphics.drawPath(lettering());
}

}  // namespace assets
