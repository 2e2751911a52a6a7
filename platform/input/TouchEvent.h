#pragma once

#include "platform/events/Event.h"
#include "platform/geometry/Point.h"

namespace platform {

/// A finger came down, moved or lifted.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_END = "touchEnd";

    TouchEvent(std::string_view type, int id, Point at)
        : Event(type, /*bubbles=*/true), touchPointID(id), stageX(at.x), stageY(at.y) {}

    /// The same from a finger's begin to its end, and different for fingers down together.
    int touchPointID;
    double stageX;
    double stageY;
};

}  // namespace platform
