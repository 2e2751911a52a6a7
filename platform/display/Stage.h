#pragma once

#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/raster/Color.h"
#include "platform/raster/Damage.h"
#include "platform/raster/Raster.h"

namespace platform {

/// What a stage starts with. Its size holds until it is given a screen's.
struct StageSettings {
    int width;
    int height;
    int frameRate;
    Color background;
};

enum class StageAlign { TOP_LEFT };
enum class StageScaleMode { NO_SCALE };

/// The root of the display tree. It collects the tree's damage, and repaints just that on request.
class Stage final : public DisplayObjectContainer {
public:
    explicit Stage(const StageSettings& settings);

    /// There is one way to map the stage onto the screen: pixel for pixel from the top-left corner.
    StageAlign align = StageAlign::TOP_LEFT;
    StageScaleMode scaleMode = StageScaleMode::NO_SCALE;

    /// Takes on a screen of this size, none of which is painted yet.
    void resize(int width, int height);

    bool needsRepaint();

    /// Brings up to date the `screen` that the last call painted, and says which areas changed.
    std::vector<PixelRect> repaint(const Raster<Pixel>& screen);

    /// The topmost object that takes input at `point`, or else the stage itself.
    InteractiveObject& targetAt(Point point);

    /// Where the mouse pointer is.
    Point pointer() const { return _pointer; }
    void pointer(Point position) { _pointer = position; }

private:
    void collectDamage(const PixelRect& area) override { _damage.add(area); }

    Color _background;
    Damage _damage;
    Point _pointer;
};

}  // namespace platform
