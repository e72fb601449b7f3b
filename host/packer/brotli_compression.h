#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lumbrasa {

// Compresses a file's bytes as one Brotli stream.
std::vector<std::uint8_t> compressBrotli(std::span<const std::uint8_t> bytes);

}  // namespace lumbrasa
