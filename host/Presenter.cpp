/*
 * Brings a stage's repainted areas into an SDL window in one of two ways, and chooses between
 * them. Both ways wrap a pixel buffer in a raster, let the stage repaint into it, and cut the
 * areas it reports to the buffer's bounds before SDL gets them. One buffer is the window's own
 * surface. The other is an image with a texture beside it, both replaced when the window's size in
 * pixels changes.
 */
#include "host/Presenter.h"

#include <vector>

#include "host/SdlError.h"
#include "platform/raster/Image.h"

namespace host {
namespace {

using platform::Pixel;
using platform::PixelRect;

constexpr int PIXEL_BYTES = sizeof(Pixel);

SDL_Rect toSdl(const PixelRect& area) {
    return {area.left, area.top, area.width(), area.height()};
}

/// Paints straight into the memory that the window shares with the X server.
class SurfacePresenter final : public Presenter {
public:
    explicit SurfacePresenter(SDL_Window& window) : _window(window) {}

    void present(platform::Stage& stage) override {
        // Asked for at each frame, because SDL invalidates the surface when the window is resized.
        const SDL_Surface* surface = SDL_GetWindowSurface(&_window);
        if (!surface) throw SdlError("cannot draw in the window");
        // SDL gives the pitch in bytes, while the raster counts its stride in pixels: with
        // four-byte pixels, 7680 becomes 1920.
        const platform::Raster<Pixel> pixels{static_cast<Pixel*>(surface->pixels),
                                             surface->pitch / PIXEL_BYTES,
                                             {0, 0, surface->w, surface->h}};
        std::vector<SDL_Rect> changed;
        for (const PixelRect& area : stage.repaint(pixels))
            changed.push_back(toSdl(area.clipped(pixels.area)));
        SDL_UpdateWindowSurfaceRects(&_window, changed.data(), static_cast<int>(changed.size()));
    }

private:
    SDL_Window& _window;
};

/// Paints into an image of its own and uploads the changes to a texture. It serves any colour
/// depth, and unlike a window surface it reaches every pixel of a scaled Wayland output.
class TexturePresenter final : public Presenter {
public:
    TexturePresenter(SDL_Window& window, Uint32 rendererFlags)
        : _window(window),
          _renderer(SDL_CreateRenderer(&window, -1, rendererFlags), SDL_DestroyRenderer) {
        if (!_renderer) throw SdlError("cannot draw in the window");
    }

    void present(platform::Stage& stage) override {
        // Must come before the raster is taken, since it may replace the image that the raster
        // points into.
        fitToWindow();
        const platform::Raster<Pixel> pixels = _image.raster();
        for (const PixelRect& damaged : stage.repaint(pixels)) {
            const PixelRect area = damaged.clipped(pixels.area);
            if (area.empty()) continue;
            const SDL_Rect rect = toSdl(area);
            // The pointer is to the area's first pixel, but the pitch is that of the whole image,
            // so that SDL finds the next row of the area.
            SDL_UpdateTexture(_texture.get(), &rect, pixels.at(area.left, area.top),
                              pixels.stride * PIXEL_BYTES);
        }
        // The back buffer's contents are undefined after a present, so the whole texture is copied
        // even when little has changed.
        SDL_RenderCopy(_renderer.get(), _texture.get(), nullptr, nullptr);
        SDL_RenderPresent(_renderer.get());
    }

private:
    void fitToWindow() {
        // With left and top at 0, the width and height that SDL writes into right and bottom make
        // a complete rectangle.
        PixelRect size{0, 0, 0, 0};
        SDL_GetWindowSizeInPixels(&_window, &size.right, &size.bottom);
        if (size == _image.area()) return;
        _image = platform::Image(size.width(), size.height());
        _texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_XRGB8888,
                                         SDL_TEXTUREACCESS_STATIC, size.width(), size.height()));
        if (!_texture) throw SdlError("cannot draw in the window");
    }

    SDL_Window& _window;
    // Declared before the texture and so destroyed after it. SDL frees a renderer's textures along
    // with it, and the texture's deleter would then get a dead pointer.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> _renderer;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> _texture{nullptr,
                                                                         SDL_DestroyTexture};
    platform::Image _image;
};

}  // namespace

std::unique_ptr<Presenter> Presenter::create(SDL_Window& window, bool onX11) {
    if (!onX11) return std::make_unique<TexturePresenter>(window, 0);

    // Left to itself SDL goes through OpenGL, at a cost of 100 MB and of whole-width uploads.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Uint32 format = SDL_GetWindowPixelFormat(&window);
    // These two differ only in the top byte, which is alpha in one and unused in the other. For
    // any other format the stage's pixels need converting, which SDL does when it draws the
    // texture.
    if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) {
        return std::make_unique<SurfacePresenter>(window);
    }
    return std::make_unique<TexturePresenter>(window, SDL_RENDERER_SOFTWARE);
}

}  // namespace host
