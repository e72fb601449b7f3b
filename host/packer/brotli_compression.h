#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lumbrasa {

// One Brotli stream of a file: compressed at the best quality, or stored when that gains little.
std::vector<std::uint8_t> compressBrotli(std::span<const std::uint8_t> bytes);

}  // namespace lumbrasa
