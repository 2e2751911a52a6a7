#pragma once

#include "platform/events/Event.h"

namespace platform {

/// One tick of a `Timer`.
class TimerEvent : public Event {
public:
    static constexpr std::string_view TIMER = "timer";

    TimerEvent() : Event(TIMER) {}
};

}  // namespace platform
