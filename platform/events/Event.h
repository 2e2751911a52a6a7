#pragma once

#include <string_view>

namespace platform {

class EventDispatcher;

/// Something that happened, named by its type. The type's text must outlive the event.
class Event {
public:
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view CHANGE = "change";

    explicit Event(std::string_view type, bool bubbles = false) : _type(type), _bubbles(bubbles) {}
    virtual ~Event() = default;

    std::string_view type() const { return _type; }
    bool bubbles() const { return _bubbles; }

    /// The object that dispatched the event.
    EventDispatcher* target() const { return _target; }

private:
    friend class EventDispatcher;

    std::string_view _type;
    bool _bubbles;
    EventDispatcher* _target = nullptr;
};

}  // namespace platform
