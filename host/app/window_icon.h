#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumbrasa {

inline constexpr int windowIconSize = 32;
inline constexpr std::size_t windowIconByteCount = windowIconSize * windowIconSize * 4;

// The 32 x 32 window icon as 8-bit RGBA, rows top to bottom; generated from the icon artwork at build time.
extern const std::array<std::uint8_t, windowIconByteCount> windowIconRgba;

}  // namespace lumbrasa
