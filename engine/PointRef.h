#pragma once

#include <memory>

#include "platform/geometry/Point.h"

namespace com::jt::utils::quillpad {

/// A point as the engine takes it; never null. A stroke keeps the very object as its last point,
/// so callers make a new one for each call.
using PointRef = std::shared_ptr<const platform::Point>;

inline PointRef newPoint(double x, double y) {
    return std::make_shared<const platform::Point>(platform::Point{x, y});
}

}  // namespace com::jt::utils::quillpad
