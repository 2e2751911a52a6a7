#pragma once

#include <algorithm>
#include <limits>

#include "platform/geometry/Point.h"

namespace platform {

/// An upright rectangle. Made without arguments it is nowhere, and grows from what it `include`s.
class Rectangle {
public:
    Rectangle() = default;
    Rectangle(double x, double y, double width, double height) {
        include(Point{x, y});
        include(Point{x + width, y + height});
    }

    double left() const { return _left; }
    double top() const { return _top; }
    double right() const { return _right; }
    double bottom() const { return _bottom; }
    double width() const { return std::max(0.0, _right - _left); }
    double height() const { return std::max(0.0, _bottom - _top); }
    bool nowhere() const { return _left > _right || _top > _bottom; }

    /// The left and top edges belong to the rectangle, the right and bottom ones do not.
    bool contains(Point point) const {
        return point.x >= _left && point.x < _right && point.y >= _top && point.y < _bottom;
    }

    bool intersects(const Rectangle& other) const {
        return _left < other._right && other._left < _right && _top < other._bottom &&
               other._top < _bottom;
    }

    Rectangle grown(double margin) const {
        Rectangle result = *this;
        result._left -= margin;
        result._top -= margin;
        result._right += margin;
        result._bottom += margin;
        return result;
    }

    /// A coordinate that is not a number is passed over, so no edge ever becomes one.
    void include(Point point) {
        _left = std::min(_left, point.x);
        _top = std::min(_top, point.y);
        _right = std::max(_right, point.x);
        _bottom = std::max(_bottom, point.y);
    }

    void include(const Rectangle& other) {
        _left = std::min(_left, other._left);
        _top = std::min(_top, other._top);
        _right = std::max(_right, other._right);
        _bottom = std::max(_bottom, other._bottom);
    }

private:
    static constexpr double FAR = std::numeric_limits<double>::infinity();

    double _left = FAR;
    double _top = FAR;
    double _right = -FAR;
    double _bottom = -FAR;
};

}  // namespace platform
