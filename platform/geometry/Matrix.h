#pragma once

#include "platform/geometry/Point.h"
#include "platform/geometry/Rectangle.h"

namespace platform {

/// A scale about the origin followed by a shift; the identity unless set otherwise.
struct Matrix {
    double scaleX = 1;
    double scaleY = 1;
    double tx = 0;
    double ty = 0;

    bool operator==(const Matrix&) const = default;

    Point map(Point point) const { return {point.x * scaleX + tx, point.y * scaleY + ty}; }
    Point unmap(Point point) const { return {(point.x - tx) / scaleX, (point.y - ty) / scaleY}; }

    Rectangle map(const Rectangle& rectangle) const {
        if (rectangle.nowhere()) return rectangle;
        Rectangle result;
        result.include(map(Point{rectangle.left(), rectangle.top()}));
        result.include(map(Point{rectangle.right(), rectangle.bottom()}));
        return result;
    }

    /// The matrix that does what this one does, and then what `outer` does.
    Matrix then(const Matrix& outer) const {
        const Point shift = outer.map(Point{tx, ty});
        return {scaleX * outer.scaleX, scaleY * outer.scaleY, shift.x, shift.y};
    }
};

}  // namespace platform
