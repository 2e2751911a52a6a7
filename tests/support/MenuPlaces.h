#pragma once

#include "platform/geometry/Point.h"

/// The menu bar's buttons, left to right.
enum Button { UNDO, SMALL_BRUSH, LARGE_BRUSH, PEN, ERASER, CLEAR };

constexpr unsigned MARKER_RED = 0xC74744;

/// Where a user finds the menu bar on a screen of some size.
struct MenuPlaces {
    MenuPlaces(int screenWidth, int screenHeight)
        : scale(screenWidth < 400 ? 1 : 1.5),
          left((screenWidth - 300 * scale) / 2),
          top(screenHeight - (screenWidth < 400 ? 85 : 125)) {}

    /// A point within a button, given in the button's own 50 × 50 square.
    platform::Point on(Button button, double x = 25, double y = 25) const {
        return {left + (50 * button + x) * scale, top + y * scale};
    }

    /// A point that the marker covers when it frames the button.
    platform::Point markerOn(Button button) const { return on(button, 30, 48.5); }

    double scale;
    double left;
    int top;
};
