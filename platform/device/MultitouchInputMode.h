#pragma once

namespace platform {

enum class MultitouchInputMode {
    NONE,         ///< A finger that comes down alone acts as the mouse; others can only click.
    TOUCH_POINT,  ///< Every finger raises touch events.
};

}  // namespace platform
