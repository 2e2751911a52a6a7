#include "platform/raster/Tile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t SAMPLES = std::size_t{grid::CELL_SIDE} * grid::CELL_SIDE;
constexpr int BLOCK = Stamp::MARGIN;
static_assert(grid::CELL_SIDE % BLOCK == 0);

/// The inner loop of painting. It works in whole blocks; where one juts out of the stamp, it meets
/// the stamp's empty margin. The fixed length and the local copy, which nothing can overlap, let
/// the compiler turn a block into a few vector instructions on any processor.
void cover(Raster<Coverage> target, Raster<const Coverage> source, PixelRect piece) {
    for (int x = piece.left & -BLOCK; x < piece.right; x += BLOCK) {
        for (int y = piece.top; y < piece.bottom; ++y) {
            Coverage* below = target.at(x, y);
            const Coverage* above = source.at(x, y);
            std::array<Coverage, BLOCK> block;
            for (int i = 0; i < BLOCK; ++i)
                block[i] = above[i] + multiply(below[i], 255 - above[i]);
            std::memcpy(below, block.data(), BLOCK);
        }
    }
}

/// Covers a piece wholly, with two runs in each row: one from either end. A run's length is the
/// longest that fits of 32, 16, 8 and so on, and being known when compiling it takes no loop.
template <int RUN = grid::CELL_SIDE / 2>
void coverWholly(Raster<Coverage> target, PixelRect piece) {
    if constexpr (RUN > 1) {
        if (piece.width() < RUN) return coverWholly<RUN / 2>(target, piece);
    }
    for (int y = piece.top; y < piece.bottom; ++y) {
        std::memset(target.at(piece.left, y), 255, RUN);
        std::memset(target.at(piece.right - RUN, y), 255, RUN);
    }
}

}  // namespace

Paint Tile::paint() const {
    if (_pixels.empty()) return Stencil{_color, rasterOf(_coverage.data())};
    return rasterOf(_pixels.data());
}

std::uint32_t Tile::argbAt(PixelPoint point) const {
    if (!_painted.contains(point)) return 0;
    if (_pixels.empty()) {
        const std::uint32_t alpha = *rasterOf(_coverage.data()).at(point.x, point.y);
        return alpha > 0 ? alpha << 24 | (_color & ~ALPHA_BITS) : 0;
    }
    const Pixel pixel = *rasterOf(_pixels.data()).at(point.x, point.y);
    return pixel & ALPHA_BITS ? unmultiplied(pixel) : 0;
}

void Tile::press(const Stamp& stamp, PixelPoint at, Color color, const PixelRect& piece) {
    if (_painted.empty()) beginWith(color);
    const Raster<const Coverage> coverage = stamp.coverage().moved(at);
    if (!_pixels.empty() || color != _color) {
        composite(Stencil{color, coverage}, pixels(), piece);
    } else if (stamp.solid()) {
        coverWholly(rasterOf(_coverage.data()), piece);
    } else {
        cover(rasterOf(_coverage.data()), coverage, piece);
    }
    _painted.include(piece);
}

void Tile::blend(const Paint& paint, const PixelRect& piece) {
    const auto* stencil = std::get_if<Stencil>(&paint);
    if (stencil && _painted.empty()) {
        beginWith(stencil->color);
        for (int y = piece.top; y < piece.bottom; ++y) {
            std::copy_n(stencil->coverage.at(piece.left, y), piece.width(),
                        rasterOf(_coverage.data()).at(piece.left, y));
        }
    } else {
        composite(paint, pixels(), piece);
    }
    _painted.include(piece);
}

void Tile::fill(Pixel pixel, const PixelRect& piece) {
    const Raster<Pixel> target = pixels();
    for (int y = piece.top; y < piece.bottom; ++y) {
        std::fill_n(target.at(piece.left, y), piece.width(), pixel);
    }
    _painted.include(piece);
}

void Tile::beginWith(Color color) {
    _color = color;
    _coverage.resize(SAMPLES);
}

Raster<Pixel> Tile::pixels() {
    if (_pixels.empty()) {
        const std::vector<Coverage> coverage = std::exchange(_coverage, {});
        _pixels.resize(SAMPLES);
        if (!_painted.empty()) {
            composite(Stencil{_color, rasterOf(coverage.data())}, rasterOf(_pixels.data()),
                      _painted);
        }
    }
    return rasterOf(_pixels.data());
}

}  // namespace platform
