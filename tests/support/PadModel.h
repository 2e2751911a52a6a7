#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "Picture.h"
#include "platform/device/World.h"

/// The paint engine, done slowly and obviously and with none of its code: whole flat images, one
/// Cairo fill for every dab, a clock that is a number, and a picture made from scratch.
class PadModel {
public:
    using Image = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    struct Stroke {
        std::string id;
        platform::Color color;
        bool round;
        double width, height;  // of a dab
        int x, y;              // the last point
        long touched;          // when it was last painted, in milliseconds
        long turn;             // settles which of two was painted first within a millisecond
        Image coverage;
    };

    /// `random` must give what the engine's source gives.
    PadModel(int width, int height, double ratio, platform::RandomSource random);

    void down(const std::string& id, double x, double y);
    void move(const std::string& id, double x, double y);
    void up(const std::string& id);
    void undo();
    void clear();
    void wait(long milliseconds);

    Picture picture() const;

    std::string style = "LARGE_BRUSH";
    std::vector<Stroke> open;  // bottom to top
    std::vector<Stroke> live;
    long flattenedEver = 0;
    long timedOutEver = 0;

private:
    int _width;
    int _height;
    double _ratio;
    platform::RandomSource _random;
    Image _flattened;
    long _now = 0;
    long _turns = 0;
};
