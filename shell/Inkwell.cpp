/*
 * Builds the screen once there is a stage, then turns input into calls on the paint area. A stroke
 * is a `brushDown`, some `brushMove` and a `brushUp` under one string id: the touch's number, or a
 * fixed id for the mouse. The paint area has to come first, since both its listeners and the
 * menu's position are taken from `_canvas`. Menu clicks either choose a brush or, for undo and
 * clear, first end the touches that are still listed in `_rougeLines`.
 */
#include "shell/Inkwell.h"

#include <algorithm>
#include <string>

#include "platform/basics/Conversions.h"
#include "platform/device/Capabilities.h"
#include "platform/device/NativeApplication.h"
#include "platform/display/Stage.h"
#include "platform/input/Multitouch.h"
#include "platform/media/Video.h"

using namespace platform;
using com::jt::utils::quillpad::newPoint;

namespace {

struct Layout {
    double menuSpace;  // the height left below the paint area
    double menuScale;
    double brushRatio;
};

constexpr double NARROW_BELOW = 400;
constexpr Layout NARROW{.menuSpace = 85, .menuScale = 1, .brushRatio = 0.66};
constexpr Layout WIDE{.menuSpace = 125, .menuScale = 1.5, .brushRatio = 1};

// One fixed id is enough, as the mouse draws one stroke at a time, and touch listeners are not
// attached alongside the mouse ones.
constexpr const char* MOUSE_STROKE = "1024";

// A screen 399 wide is narrow, one of 400 is wide. At 800 × 600 the paint area gets 600 - 125 =
// 475 of the height.
const Layout& layout() {
    return Capabilities::screenResolutionX() < NARROW_BELOW ? NARROW : WIDE;
}

}  // namespace

// Start-up

Inkwell::Inkwell() {
    // Already on a stage, the event would not come again, so `init` runs directly with its default
    // argument.
    if (stage()) {
        init();
    } else {
        addEventListener(Event::ADDED_TO_STAGE, this, &Inkwell::init);
    }
}

void Inkwell::init(const Event& /*e*/) {
    // Without scaling, and with the origin at the top left, one unit is one pixel, which the sizes
    // taken from the screen resolution count on.
    stage()->align = StageAlign::TOP_LEFT;
    stage()->scaleMode = StageScaleMode::NO_SCALE;
    if (Capabilities::cpuArchitecture() == "ARM") listenToDevice();
    addPaintArea();
    listenToPaintArea();
    addMenuBar();
    addVideo();
}

void Inkwell::listenToDevice() {
    NativeApplication& application = NativeApplication::nativeApplication();
    application.addEventListener(Event::ACTIVATE, this, &Inkwell::handleActivate);
    application.addEventListener(Event::DEACTIVATE, this, &Inkwell::handleDeactivate);
    application.addEventListener(KeyboardEvent::KEY_DOWN, this, &Inkwell::handleKeys);
}

void Inkwell::addPaintArea() {
    _canvas =
        std::make_shared<QuillPad>(toInt32(Capabilities::screenResolutionX()),
                                   toInt32(Capabilities::screenResolutionY() - layout().menuSpace));
    _canvas->ratio(layout().brushRatio);
    addChild(_canvas);
}

void Inkwell::listenToPaintArea() {
    if (Multitouch::maxTouchPoints() > 0) {
        // Touches arrive as `TouchEvent`s only in this mode.
        Multitouch::inputMode(MultitouchInputMode::TOUCH_POINT);
        _canvas->addEventListener(TouchEvent::TOUCH_BEGIN, this, &Inkwell::onTouchBegin);
        _canvas->addEventListener(TouchEvent::TOUCH_MOVE, this, &Inkwell::onTouchMove);
        _canvas->addEventListener(TouchEvent::TOUCH_END, this, &Inkwell::onTouchEnd);
    } else {
        _canvas->addEventListener(MouseEvent::MOUSE_DOWN, this, &Inkwell::onMouseBegin);
        _canvas->addEventListener(MouseEvent::MOUSE_MOVE, this, &Inkwell::onMyMouseMove);
        _canvas->addEventListener(MouseEvent::MOUSE_UP, this, &Inkwell::onMouseEnd);
    }
}

void Inkwell::addMenuBar() {
    _menuBar = std::make_shared<MenuBar>();
    _menuBar->scaleY(layout().menuScale);
    _menuBar->scaleX(layout().menuScale);
    _menuBar->y(_canvas->height());
    // Read after the scale is set, so that the row is centred at its final width: 450 wide on a
    // paint area of 800, it starts at (800 - 450) / 2 = 175.
    _menuBar->x((_canvas->width() - _menuBar->width()) / 2);

    _menuBar->undoButton->addEventListener(MouseEvent::CLICK, this, &Inkwell::onUndo);
    _menuBar->smallBrushButton->addEventListener(MouseEvent::CLICK, this, &Inkwell::onSmallSelect);
    _menuBar->bigBrushButton->addEventListener(MouseEvent::CLICK, this, &Inkwell::onBigSelect);
    _menuBar->clearButton->addEventListener(MouseEvent::CLICK, this, &Inkwell::onClear);
    _menuBar->penButton->addEventListener(MouseEvent::CLICK, this, &Inkwell::onPen);
    _menuBar->eraserButton->addEventListener(MouseEvent::CLICK, this, &Inkwell::onEraser);
    addChild(_menuBar);
}

void Inkwell::addVideo() {
    const auto video = std::make_shared<Video>(320, 240);
    video->attachCamera(Camera::getCamera());
    // Added last, so the picture lies above the paint area and the menu.
    addChild(video);
}

// The menu

void Inkwell::onPen(const MouseEvent& /*e*/) {
    selectTool(*_menuBar->penButton, QuillPad::PEN_BRUSH);
}

void Inkwell::onEraser(const MouseEvent& /*e*/) {
    selectTool(*_menuBar->eraserButton, QuillPad::ERASER_BRUSH);
}

void Inkwell::onSmallSelect(const MouseEvent& /*e*/) {
    selectTool(*_menuBar->smallBrushButton, QuillPad::SMALL_BRUSH);
}

void Inkwell::onBigSelect(const MouseEvent& /*e*/) {
    selectTool(*_menuBar->bigBrushButton, QuillPad::LARGE_BRUSH);
}

// The marker and the buttons are children of the same menu bar, so `x` can be copied as it is,
// whatever the menu's scale. A stroke that is already open keeps the tip it began with.
void Inkwell::selectTool(const MovieClip& button, std::string_view style) {
    _menuBar->selectionBox->x(button.x());
    _canvas->brushStyle(style);
}

void Inkwell::onUndo(const MouseEvent& /*e*/) {
    // Undo passes over open strokes, so fingers that are still down have their strokes ended
    // first; then the undo can take one back.
    endAll();
    _canvas->undo();
}

void Inkwell::onClear(const MouseEvent& /*e*/) {
    endAll();
    _canvas->clear();
}

// Fingers

void Inkwell::onTouchBegin(const TouchEvent& e) {
    // An id that is still listed lost its end, so the other entries cannot be trusted either.
    if (std::ranges::count(_rougeLines, e.touchPointID) > 0) endAll();
    // Appended at the back, which keeps the list in the order of beginning that `endAll` relies
    // on.
    _rougeLines.push_back(e.touchPointID);
    _canvas->brushDown(std::to_string(e.touchPointID), newPoint(e.stageX, e.stageY));
}

// After `endAll` a finger may still be down and moving. Its moves are passed on all the same, and
// paint nothing, because its stroke has ended.
void Inkwell::onTouchMove(const TouchEvent& e) {
    _canvas->brushMove(std::to_string(e.touchPointID), newPoint(e.stageX, e.stageY));
}

void Inkwell::onTouchEnd(const TouchEvent& e) {
    // Erases nothing if `endAll` has dropped the id already; the second `brushUp` for it then has
    // no stroke left to end.
    std::erase(_rougeLines, e.touchPointID);
    _canvas->brushUp(std::to_string(e.touchPointID));
}

/// Newest first, so the stroke begun earliest is the one that an undo then takes back.
void Inkwell::endAll() {
    while (!_rougeLines.empty()) {
        _canvas->brushUp(std::to_string(_rougeLines.back()));
        _rougeLines.pop_back();
    }
}

// The mouse

void Inkwell::onMouseBegin(const MouseEvent& /*e*/) {
    _drawing = true;
    _canvas->brushDown(MOUSE_STROKE, newPoint(mouseX(), mouseY()));
}

void Inkwell::onMyMouseMove(const MouseEvent& /*e*/) {
    // The mouse also moves with no button pressed, and that must not paint.
    if (_drawing) _canvas->brushMove(MOUSE_STROKE, newPoint(mouseX(), mouseY()));
}

void Inkwell::onMouseEnd(const MouseEvent& /*e*/) {
    // The button may have been pressed elsewhere and released over the paint area; no stroke is
    // open then.
    if (!_drawing) return;
    _drawing = false;
    _canvas->brushUp(MOUSE_STROKE);
}

// Life cycle on the device

// NOLINTBEGIN(readability-convert-member-functions-to-static): a listener is a method.

void Inkwell::handleActivate(const Event& /*e*/) {
    NativeApplication::nativeApplication().systemIdleMode = SystemIdleMode::KEEP_AWAKE;
}

// Leaving the foreground ends the application, so no stroke or timer has to live through a pause,
// and the idle mode needs no resetting.
void Inkwell::handleDeactivate(const Event& /*e*/) {
    NativeApplication::nativeApplication().exit();
}

void Inkwell::handleKeys(const KeyboardEvent& e) {
    if (e.keyCode == KeyboardEvent::BACK) NativeApplication::nativeApplication().exit();
}

// NOLINTEND(readability-convert-member-functions-to-static)
