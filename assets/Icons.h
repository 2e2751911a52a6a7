#pragma once

#include "assets/Sketch.h"

/// The icons of the menu bar's buttons. All are lit from the upper left.
namespace assets {

/// These two are centred on their own origin.
Sketch undoArrow();
Sketch slimBrush();

/// These four lie within a button's 50 × 50 square.
Sketch broadBrush();
Sketch pen();
Sketch eraser();
Sketch sponge();

}  // namespace assets
