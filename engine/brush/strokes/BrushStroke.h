#pragma once

#include <string>
#include <string_view>

#include "engine/PointRef.h"
#include "platform/device/Timer.h"
#include "platform/display/Sprite.h"

namespace com::jt::utils::quillpad::brush::strokes {

/// The root of every stroke: its colour, last point and id, and the timer that watches it.
class BrushStroke : public platform::Sprite {
public:
    /// Bubbles up from the stroke after each second in which it was not painted.
    static constexpr std::string_view STROKE_TIME_OUT = "stroke_time_out";

    BrushStroke(platform::Color color, PointRef point, std::string id);

    const std::string& id() const { return _id; }

    /// Puts off the time-out by a full second.
    virtual void paint(const PointRef& point);

    /// Raises no more time-outs.
    virtual void destroy();

protected:
    virtual void onTimerComplete(const platform::TimerEvent& e);

    platform::Color _color;
    PointRef _point;
    std::string _id;

private:
    platform::Timer _timer{std::chrono::milliseconds(1000)};
};

}  // namespace com::jt::utils::quillpad::brush::strokes
