#pragma once

#include "platform/display/Graphics.h"

namespace assets {

/// The picture under the buttons: an inkwell and the program's name between ribbons of paint.
/// It reaches from (0, 0) to (300, 30).
void drawStrip(platform::Graphics& graphics);

}  // namespace assets
