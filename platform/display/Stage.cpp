/*
 * Gathers damage in stage pixels and repaints those areas one by one, background first and then
 * the tree. Taking the damage empties the record for the next round.
 */
#include "platform/display/Stage.h"

#include "platform/raster/FlatSurface.h"

namespace platform {

Stage::Stage(const StageSettings& settings)
    : _background(settings.background), _damage(settings.width, settings.height) {
    _damage.add({0, 0, settings.width, settings.height});
}

void Stage::resize(int width, int height) {
    _damage = Damage(width, height);
    _damage.add({0, 0, width, height});
}

bool Stage::needsRepaint() {
    flushDamage();
    return !_damage.empty();
}

std::vector<PixelRect> Stage::repaint(const Raster<Pixel>& screen) {
    // Objects may hold damage back, so it is flushed before the areas are taken.
    flushDamage();
    std::vector<PixelRect> areas = _damage.take();
    for (const PixelRect& area : areas) {
        // The piece confines the whole tree's rendering to this area.
        FlatSurface piece(screen, area);
        piece.blend(_background, area);
        render(piece, {});
    }
    return areas;
}

InteractiveObject& Stage::targetAt(Point point) {
    InteractiveObject* hit = hitTest(point);
    return hit ? *hit : *this;
}

}  // namespace platform
