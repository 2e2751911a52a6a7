#include "engine/brush/strokes/PaintStroke.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/basics/Conversions.h"
#include "platform/basics/Trace.h"

namespace com::jt::utils::quillpad::brush::strokes {
namespace {

/// One axis of the line walk. Positions wrap at 32 bits; the sums are wider, so none overflows.
class Axis {
public:
    Axis(double from, double to)
        : _position(platform::toInt32(from)),
          _distance(static_cast<std::int32_t>(platform::toInt32(to) - _position)) {}

    int position() const { return static_cast<std::int32_t>(_position); }
    std::int64_t length() const { return std::abs(_distance); }

    void advance(std::int64_t steps) {
        _error += length();
        if (_error > steps) {
            _error -= steps;
            _position += _distance > 0 ? 1 : -1;
        }
    }

private:
    std::int64_t _position;
    std::int64_t _distance;
    std::int64_t _error = 0;
};

}  // namespace

void PaintStroke::paint(const PointRef& point) {
    BrushStroke::paint(point);

    Axis x(_point->x, point->x);
    Axis y(_point->y, point->y);
    const std::int64_t steps = std::max(x.length(), y.length());
    // Neither axis moves after the first dab, so it takes steps + 2 of them to arrive.
    for (std::int64_t i = 0; i <= steps + 1; ++i) {
        wp(x.position(), y.position());
        x.advance(steps);
        y.advance(steps);
    }
    _point = point;
}

void PaintStroke::wp(int /*x*/, int /*y*/) {
    platform::trace("OVERRIDE THIS METHOD");
    platform::trace("THIS CLASS DOES NOT PAINT, MUST BE EXTENDED!!!");
}

}  // namespace com::jt::utils::quillpad::brush::strokes
