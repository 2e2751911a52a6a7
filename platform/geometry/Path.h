#pragma once

#include <vector>

#include "platform/geometry/Point.h"
#include "platform/geometry/Rectangle.h"

namespace platform {

/// An outline of straight lines and cubic curves. It begins with `moveTo`; filling closes it.
class Path {
public:
    enum class Step { MOVE, LINE, CURVE };

    static Path rectangle(double left, double top, double width, double height);
    static Path ellipse(double left, double top, double width, double height);

    bool operator==(const Path&) const = default;

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& curveTo(Point control1, Point control2, Point to);

    const std::vector<Step>& steps() const { return _steps; }

    /// The steps' points in order: one for a move or a line, three for a curve.
    const std::vector<Point>& points() const { return _points; }

    /// The exact extent of the outline, which control points may lie outside of.
    Rectangle bounds() const;

    /// The same steps through other points; `move` is called for each point in order.
    template <class Move>
    Path mapped(Move move) const {
        Path result = *this;
        for (Point& point : result._points) point = move(point);
        return result;
    }

private:
    std::vector<Step> _steps;
    std::vector<Point> _points;
};

}  // namespace platform
