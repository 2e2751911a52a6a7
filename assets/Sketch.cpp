/*
 * Builds pictures as an ordered list of coloured paths and paints them in that order. Both kinds
 * of shading come down to repeated fills of in-between outlines, while turning and fitting rewrite
 * the points of all areas in place. The steps of a rounded polygon depend only on its number of
 * corners, so two with equally many can be shaded into each other.
 */
#include "assets/Sketch.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace assets {
namespace {

Point between(Point from, Point to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

Color between(Color from, Color to, double share) {
    Color mixed = 0;
    // Each channel is mixed by itself, so none spills into its neighbour: 0xDA to 0x8A at a share
    // of 1/6 gives 204.67, rounded to 0xCD.
    for (const int shift : {0, 8, 16}) {
        const double channel = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share);
        mixed |= static_cast<Color>(std::lround(channel)) << shift;
    }
    return mixed;
}

// The points must differ, as their distance is the divisor.
Point toward(Point from, Point to, double distance) {
    return between(from, to, distance / std::hypot(to.x - from.x, to.y - from.y));
}

}  // namespace

void Sketch::fill(Color tone, Path area) {
    _areas.push_back({tone, std::move(area)});
}

void Sketch::shade(const Tones& tones, const Path& outer, const Path& inner) {
    for (int step = 0; step < tones.count; ++step) {
        const double share = step / (tones.count - 1.0);
        // Starts over for each tone and moves on with each mapped point, so inner needs at least
        // as many points as outer.
        auto goal = inner.points().begin();
        fill(between(tones.first, tones.last, share),
             outer.mapped([&](Point point) { return between(point, *goal++, share); }));
    }
}

void Sketch::shadeRod(const Tones& tones, const Path& area, double gleam) {
    const platform::Rectangle box = area.bounds();
    const double middle = (box.top() + box.bottom()) / 2;
    shade(tones, area, area.mapped([&](Point p) {
        // Leaves 22 percent of the width around the gleam: with a gleam of -1.2, edges at -3.4 and
        // 3.4 come to about -1.68 and -0.19.
        return Point{std::lerp(p.x, gleam, 0.78), std::lerp(p.y, middle, 0.1)};
    }));
}

Sketch& Sketch::turn(double degrees) {
    const double sin = std::sin(degrees * std::numbers::pi / 180);
    const double cos = std::cos(degrees * std::numbers::pi / 180);
    for (Area& area : _areas) {
        area.path = area.path.mapped([&](Point p) {
            return Point{p.x * cos - p.y * sin, p.x * sin + p.y * cos};
        });
    }
    return *this;
}

Sketch& Sketch::fit(const platform::Rectangle& box) {
    // The whole picture is measured before anything moves, so the areas keep their places relative
    // to each other. Its width and height must not be 0, since both are divisors.
    platform::Rectangle now;
    for (const Area& area : _areas) now.include(area.path.bounds());
    for (Area& area : _areas) {
        area.path = area.path.mapped([&](Point p) {
            return Point{box.left() + (p.x - now.left()) / now.width() * box.width(),
                         box.top() + (p.y - now.top()) / now.height() * box.height()};
        });
    }
    return *this;
}

void Sketch::drawOn(platform::Graphics& graphics) const {
    for (const Area& area : _areas) {
        graphics.beginFill(area.tone);
        graphics.drawPath(area.path);
    }
}

Path rounded(std::initializer_list<Point> corners, double radius) {
    const auto corner = [&](std::size_t i) { return std::data(corners)[i % corners.size()]; };
    Path path;
    path.moveTo(toward(corner(0), corner(1), radius));
    // The corner index wraps around, so the last round handles corner 0 and ends where the path
    // began.
    for (std::size_t i = 1; i <= corners.size(); ++i) {
        const Point in = toward(corner(i), corner(i - 1), radius);
        const Point out = toward(corner(i), corner(i + 1), radius);
        path.lineTo(in).curveTo(between(in, corner(i), 0.55), between(out, corner(i), 0.55), out);
    }
    return path;
}

Path roundedBox(double left, double top, double right, double bottom, double radius) {
    return rounded({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, radius);
}

Path oval(Point centre, double radiusX, double radiusY) {
    return Path::ellipse(centre.x - radiusX, centre.y - radiusY, 2 * radiusX, 2 * radiusY);
}

}  // namespace assets
