#pragma once

#include <cstdint>

#include "platform/events/Event.h"

namespace platform {

/// A key was pressed.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";

    /// The code of a device's back key.
    static constexpr std::uint32_t BACK = 16777238;

    explicit KeyboardEvent(std::uint32_t code) : Event(KEY_DOWN), keyCode(code) {}

    std::uint32_t keyCode;
};

}  // namespace platform
