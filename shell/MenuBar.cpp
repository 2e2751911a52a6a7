/*
 * Builds the row from a few small factories and stacks it for display. A button's place alone sets
 * its position, and the owner later reads that `x` back to move the marker.
 */
#include "shell/MenuBar.h"

#include "assets/Icons.h"
#include "assets/Marker.h"
#include "assets/Strip.h"
#include "platform/display/Shape.h"

using namespace platform;

namespace {

// Place 3 starts at 3 × 50 = 150.
constexpr double BUTTON_SIDE = 50;

/// A white square in a place of the row. Even at alpha 0 all of it takes a tap.
std::shared_ptr<MovieClip> square(int place, double alpha) {
    auto button = std::make_shared<MovieClip>();
    button->x(place * BUTTON_SIDE);
    // A click on an icon inside then counts as a click on the button itself.
    button->mouseChildren(false);
    button->graphics().beginFill(0xFFFFFF, alpha);
    button->graphics().drawRect(0, 0, BUTTON_SIDE, BUTTON_SIDE);
    return button;
}

std::shared_ptr<MovieClip> whiteButton(int place, const assets::Sketch& icon) {
    auto button = square(place, 1);
    icon.drawOn(button->graphics());
    return button;
}

// For icons drawn around their own origin. The undo arrow reaches from -16 to 16.25, so a centre
// of 25 puts it at 9 to 41.25 in the square. The icons of `whiteButton` carry their place in the
// square already.
std::shared_ptr<MovieClip> bareButton(int place, const assets::Sketch& icon, Point centre) {
    const auto btnGraphic = std::make_shared<MovieClip>();
    btnGraphic->x(centre.x);
    btnGraphic->y(centre.y);
    icon.drawOn(btnGraphic->graphics());

    auto button = square(place, 0);
    button->addChild(btnGraphic);
    return button;
}

std::shared_ptr<MovieClip> marker() {
    auto frame = std::make_shared<MovieClip>();
    // The marker lies over the chosen button and would otherwise take its clicks.
    frame->mouseEnabled(false);
    assets::drawMarker(frame->graphics());
    return frame;
}

std::shared_ptr<Shape> strip() {
    auto picture = std::make_shared<Shape>();
    picture->y(50.1);
    assets::drawStrip(picture->graphics());
    return picture;
}

}  // namespace

MenuBar::MenuBar()
    : eraserButton(whiteButton(4, assets::eraser())),
      clearButton(whiteButton(5, assets::sponge())),
      undoButton(bareButton(0, assets::undoArrow(), {25, 25})),
      selectionBox(marker()),
      penButton(whiteButton(3, assets::pen())),
      bigBrushButton(whiteButton(2, assets::broadBrush())),
      smallBrushButton(bareButton(1, assets::slimBrush(), {25, 25.2})) {
    selectionBox->x(bigBrushButton->x());
    addChild(strip());
    // Later children lie on top, so the strip goes in first and the marker last.
    for (const auto& child : {undoButton, smallBrushButton, bigBrushButton, penButton, eraserButton,
                              clearButton, selectionBox}) {
        addChild(child);
    }
}
