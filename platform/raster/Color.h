#pragma once

#include <cstdint>
#include <initializer_list>

namespace platform {

/// An opaque colour, 0xRRGGBB.
using Color = std::uint32_t;

/// A pixel as it is stored: 0xAARRGGBB with the colour multiplied by the alpha.
using Pixel = std::uint32_t;

/// How much of a pixel a shape covers, from 0 (none) to 255 (all).
using Coverage = std::uint8_t;

constexpr std::uint32_t ALPHA_BITS = 0xFF000000;

/// a × b / 255, rounded. Sixteen bits suffice, which lets a compiler do many at a time.
constexpr std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(static_cast<std::uint16_t>(a * b + 127) / 255);
}

constexpr Pixel premultiplied(std::uint32_t argb) {
    const auto alpha = static_cast<std::uint8_t>(argb >> 24);
    Pixel pixel = argb & ALPHA_BITS;
    for (const int shift : {0, 8, 16}) {
        pixel |= multiply(static_cast<std::uint8_t>(argb >> shift), alpha) << shift;
    }
    return pixel;
}

/// The reverse of `premultiplied`, for a pixel that is not wholly transparent.
constexpr std::uint32_t unmultiplied(Pixel pixel) {
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t argb = pixel & ALPHA_BITS;
    for (const int shift : {0, 8, 16}) {
        argb |= (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha << shift;
    }
    return argb;
}

}  // namespace platform
