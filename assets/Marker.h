#pragma once

#include "platform/display/Graphics.h"

namespace assets {

/// The hand-drawn frame around the chosen tool. It reaches from (-2.65, -2.25) to (50.4, 50.05).
void drawMarker(platform::Graphics& graphics);

}  // namespace assets
