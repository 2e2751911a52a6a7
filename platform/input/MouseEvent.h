#pragma once

#include "platform/events/Event.h"

namespace platform {

/// The pointer or its primary button did something. `mouseX` and `mouseY` tell where.
class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_UP = "mouseUp";

    /// A press and its release on the same object, by the mouse or by any finger.
    static constexpr std::string_view CLICK = "click";

    explicit MouseEvent(std::string_view type) : Event(type, /*bubbles=*/true) {}
};

}  // namespace platform
