#include "platform/geometry/Path.h"

#include <array>
#include <cmath>

namespace platform {
namespace {

/// One coordinate of a cubic curve, as t runs from 0 to 1.
struct Cubic {
    double from, control1, control2, to;

    double at(double t) const {
        const double s = 1 - t;
        return s * s * s * from + 3 * s * t * (s * control1 + t * control2) + t * t * t * to;
    }

    /// The values of t at which it turns round; one that does not exist is outside (0, 1) or NaN.
    std::array<double, 2> turns() const {
        const double a = to - from + 3 * (control1 - control2);
        const double b = 2 * (from - 2 * control1 + control2);
        const double c = control1 - from;
        const double q = -(b + std::copysign(std::sqrt(b * b - 4 * a * c), b)) / 2;
        return {q / a, c / q};
    }
};

void includeBulges(Rectangle& bounds, const Cubic& x, const Cubic& y) {
    // A turn at the very end adds nothing but rounding error.
    constexpr double END = 1e-6;
    for (const Cubic& axis : {x, y}) {
        for (const double t : axis.turns()) {
            if (t > END && t < 1 - END) bounds.include(Point{x.at(t), y.at(t)});
        }
    }
}

}  // namespace

Path Path::rectangle(double left, double top, double width, double height) {
    const double right = left + width;
    const double bottom = top + height;
    Path path;
    path.moveTo({left, top}).lineTo({right, top}).lineTo({right, bottom}).lineTo({left, bottom});
    return path;
}

Path Path::ellipse(double left, double top, double width, double height) {
    // Control points this far along the tangents make a cubic curve a quarter of a circle.
    constexpr double K = 0.5522847498;
    Path circle;
    circle.moveTo({1, 0})
        .curveTo({1, K}, {K, 1}, {0, 1})
        .curveTo({-K, 1}, {-1, K}, {-1, 0})
        .curveTo({-1, -K}, {-K, -1}, {0, -1})
        .curveTo({K, -1}, {1, -K}, {1, 0});
    return circle.mapped([&](Point p) {
        return Point{left + (1 + p.x) * width / 2, top + (1 + p.y) * height / 2};
    });
}

Path& Path::moveTo(Point to) {
    _steps.push_back(Step::MOVE);
    _points.push_back(to);
    return *this;
}

Path& Path::lineTo(Point to) {
    _steps.push_back(Step::LINE);
    _points.push_back(to);
    return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point to) {
    _steps.push_back(Step::CURVE);
    _points.insert(_points.end(), {control1, control2, to});
    return *this;
}

Rectangle Path::bounds() const {
    Rectangle bounds;
    auto p = _points.begin();
    for (const Step step : _steps) {
        if (step == Step::CURVE) {
            includeBulges(bounds, {p[-1].x, p[0].x, p[1].x, p[2].x},
                          {p[-1].y, p[0].y, p[1].y, p[2].y});
            p += 2;
        }
        bounds.include(*p++);
    }
    return bounds;
}

}  // namespace platform
