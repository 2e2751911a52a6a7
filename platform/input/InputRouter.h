#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/Stage.h"

namespace platform {

/// Turns the mouse's primary button and the fingers into events on a stage's objects.
///
/// A press or a move goes to whatever lies under it. A release goes to what was pressed, wherever
/// it lands, and is followed by a click if it lands on that same object.
class InputRouter {
public:
    explicit InputRouter(Stage& stage) : _stage(stage) {}

    void mouseDown(Point at);
    void mouseMove(Point at);
    void mouseUp(Point at);

    void touchBegin(int id, Point at);
    void touchMove(int id, Point at);
    void touchEnd(int id, Point at);

    /// Ends a touch that the user did not end: it is released, but clicks nothing.
    void touchCancel(int id, Point at);

private:
    /// The pressed object and the containers it was in then; empty if the press was not seen.
    using Press = std::vector<WeakRef<EventDispatcher>>;

    /// These two give the press that they end.
    Press releaseMouse(Point at);
    Press releaseTouch(int id, Point at);

    EventDispatcher& receiverOf(const Press& press, Point at);
    void clickIfStillOn(const Press& press, Point at);

    Stage& _stage;
    Press _mousePress;
    std::unordered_map<int, Press> _touchPresses;
    std::optional<int> _fingerAsMouse;
};

}  // namespace platform
