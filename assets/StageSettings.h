/*
 * Fixes the stage's size, frame rate and white background at compile time.
 */
#pragma once

#include "platform/display/Stage.h"

namespace assets {

constexpr platform::StageSettings STAGE{
    .width = 320, .height = 480, .frameRate = 30, .background = 0xFFFFFF};

}  // namespace assets
