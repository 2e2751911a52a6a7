#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Picture.h"
#include "platform/display/Stage.h"
#include "platform/raster/FlatSurface.h"

/// A white stage and the pixels that a window would show of it.
class Screen {
public:
    Screen(int width, int height) : stage({width, height, 30, WHITE}), _shown(width, height) {}

    /// Makes a display object and puts it on top of the stage.
    template <class Object, class... Arguments>
    std::shared_ptr<Object> add(Arguments&&... arguments) {
        auto object = std::make_shared<Object>(std::forward<Arguments>(arguments)...);
        stage.addChild(object);
        return object;
    }

    std::vector<platform::PixelRect> repaint() { return stage.repaint(_shown.raster()); }

    /// What shows once the damage, and only that, is repainted.
    const Picture& shown() {
        repaint();
        return _shown;
    }

    platform::Color at(int x, int y) { return shown().at(x, y); }

    /// The whole stage, rendered anew in one piece.
    Picture renderedAfresh() const {
        Picture picture(_shown.area().width(), _shown.area().height());
        platform::FlatSurface surface(picture.raster(), picture.area());
        surface.blend(WHITE, picture.area());
        stage.render(surface, {});
        return picture;
    }

    platform::Stage stage;

private:
    Picture _shown;
};
