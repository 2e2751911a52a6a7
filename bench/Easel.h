#pragma once

#include <memory>
#include <string>

#include "engine/QuillPad.h"
#include "platform/device/Runtime.h"
#include "platform/display/Stage.h"

/// A pad on a stage, as in the program, so that reporting damage is part of every measurement.
struct Easel {
    using QuillPad = com::jt::utils::quillpad::QuillPad;

    Easel(int width, int height)
        : stage({width, height, 30, 0xFFFFFF}), pad(std::make_shared<QuillPad>(width, height)) {
        stage.addChild(pad);
    }

    void line(platform::Point from, platform::Point to) const {
        using com::jt::utils::quillpad::newPoint;
        pad->brushDown("line", newPoint(from.x, from.y));
        pad->brushMove("line", newPoint(to.x, to.y));
        pad->brushUp("line");
    }

    platform::Runtime runtime;
    platform::Stage stage;
    std::shared_ptr<QuillPad> pad;
};
