#pragma once

#include <memory>

#include "platform/display/MovieClip.h"

/// A row of six 50 × 50 buttons above a picture strip, and the marker that frames the chosen tool.
/// It is only a picture: its owner listens to the buttons and moves the marker.
class MenuBar final : public platform::MovieClip {
public:
    MenuBar();

    const std::shared_ptr<MovieClip> eraserButton;
    const std::shared_ptr<MovieClip> clearButton;
    const std::shared_ptr<MovieClip> undoButton;
    const std::shared_ptr<MovieClip> selectionBox;
    const std::shared_ptr<MovieClip> penButton;
    const std::shared_ptr<MovieClip> bigBrushButton;
    const std::shared_ptr<MovieClip> smallBrushButton;
};
