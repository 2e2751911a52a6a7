#pragma once

#include <memory>
#include <vector>

#include "engine/QuillPad.h"
#include "platform/display/MovieClip.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "platform/input/TouchEvent.h"
#include "shell/MenuBar.h"

/// The application: a paint area, the menu bar below it and the camera's picture in a corner.
/// It builds itself when it is added to a stage, which must happen once; that throws
/// `platform::SizeError` if the screen leaves no room to paint.
class Inkwell final : public platform::MovieClip {
public:
    Inkwell();

private:
    using QuillPad = com::jt::utils::quillpad::QuillPad;
    using Event = platform::Event;
    using KeyboardEvent = platform::KeyboardEvent;
    using MouseEvent = platform::MouseEvent;
    using TouchEvent = platform::TouchEvent;

    void init(const Event& e = Event(Event::ADDED_TO_STAGE));
    void listenToDevice();
    void addPaintArea();
    void listenToPaintArea();
    void addMenuBar();
    void addVideo();

    void onPen(const MouseEvent& e);
    void onEraser(const MouseEvent& e);
    void onSmallSelect(const MouseEvent& e);
    void onBigSelect(const MouseEvent& e);
    void selectTool(const MovieClip& button, std::string_view style);
    void onUndo(const MouseEvent& e);
    void onClear(const MouseEvent& e);

    void onTouchBegin(const TouchEvent& e);
    void onTouchMove(const TouchEvent& e);
    void onTouchEnd(const TouchEvent& e);
    void endAll();

    void onMouseBegin(const MouseEvent& e);
    void onMyMouseMove(const MouseEvent& e);
    void onMouseEnd(const MouseEvent& e);

    void handleActivate(const Event& e);
    void handleDeactivate(const Event& e);
    void handleKeys(const KeyboardEvent& e);

    std::vector<int> _rougeLines;  // the touches begun and not yet ended, oldest first
    std::shared_ptr<QuillPad> _canvas;
    bool _drawing = false;  // whether the mouse was pressed on the paint area and is still down
    std::shared_ptr<MenuBar> _menuBar;
};
