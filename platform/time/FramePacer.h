#pragma once

#include <chrono>

#include "platform/time/Instant.h"

namespace platform {

/// Keeps frames a period apart. It has no beat of its own, so after a pause one is due at once.
class FramePacer {
public:
    explicit FramePacer(int frameRate)
        : _period(Instant::duration(std::chrono::seconds(1)) / frameRate) {}

    Instant nextFrame() const { return _nextFrame; }

    /// Whether a frame may be shown now; if so, it counts as shown.
    bool admit(Instant now) {
        if (now < _nextFrame) return false;
        _nextFrame = now + _period;
        return true;
    }

private:
    Instant::duration _period;
    Instant _nextFrame;
};

}  // namespace platform
