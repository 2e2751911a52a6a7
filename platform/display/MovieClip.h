#pragma once

#include "platform/display/Sprite.h"

namespace platform {

/// A sprite that stands for a piece of the application's artwork. It has one frame and holds still.
class MovieClip : public Sprite {};

}  // namespace platform
