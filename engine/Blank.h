#pragma once

#include <cstdint>

namespace com::jt::utils::quillpad {

/// The pixel that the engine's bitmaps hold where nothing is painted: its alpha is 0.
constexpr std::uint32_t BLANK = 0x00FF3300;

}  // namespace com::jt::utils::quillpad
