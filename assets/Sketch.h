#pragma once

#include <initializer_list>
#include <vector>

#include "platform/display/Graphics.h"
#include "platform/geometry/Path.h"

namespace assets {

using platform::Color;
using platform::Path;
using platform::Point;

/// `count` flat tones, evenly spaced from one colour to another; at least two.
struct Tones {
    Color first;
    Color last;
    int count;
};

/// A picture made of flat areas of colour, each laid over the ones before. It is drawn upright at
/// any handy size, and then turned and fitted into its place.
class Sketch {
public:
    void fill(Color tone, Path area);

    /// Lays one area for each tone, changing step by step from `outer` into `inner`, which must be
    /// made of the same steps.
    void shade(const Tones& tones, const Path& outer, const Path& inner);

    /// Shades like a rod that stands upright: the lightest tone is a stripe at x = `gleam`.
    void shadeRod(const Tones& tones, const Path& area, double gleam);

    /// Turns the picture clockwise.
    Sketch& turn(double degrees);

    /// Moves and stretches the picture so that it fills `box` exactly.
    Sketch& fit(const platform::Rectangle& box);

    void drawOn(platform::Graphics& graphics) const;

private:
    struct Area {
        Color tone;
        Path path;
    };

    std::vector<Area> _areas;
};

/// A polygon whose corners are rounded off, from `radius` before each to `radius` after it.
Path rounded(std::initializer_list<Point> corners, double radius);

Path roundedBox(double left, double top, double right, double bottom, double radius);
Path oval(Point centre, double radiusX, double radiusY);

}  // namespace assets
