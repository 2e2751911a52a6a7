/*
 * Runs a one-second watch on a stroke: the constructor starts it, paint restarts it, and expiry
 * sends a bubbling event that a parent can hear.
 */
#include "engine/brush/strokes/BrushStroke.h"

#include <utility>

namespace com::jt::utils::quillpad::brush::strokes {

using namespace platform;

BrushStroke::BrushStroke(Color color, PointRef point, std::string id)
    : _color(color), _point(std::move(point)), _id(std::move(id)) {
    _timer.addEventListener(TimerEvent::TIMER, this, &BrushStroke::onTimerComplete);
    _timer.start();
}

// An override must call this one, or the time-out comes while the stroke is still moving.
void BrushStroke::paint(const PointRef& /*point*/) {
    _timer.reset();
    _timer.start();
}

void BrushStroke::destroy() {
    _timer.removeEventListener(TimerEvent::TIMER, this, &BrushStroke::onTimerComplete);
}

void BrushStroke::onTimerComplete(const TimerEvent& /*e*/) {
    dispatchEvent(Event(STROKE_TIME_OUT, /*bubbles=*/true));
}

}  // namespace com::jt::utils::quillpad::brush::strokes
