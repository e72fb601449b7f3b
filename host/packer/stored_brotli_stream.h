#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lumbrasa {

// A Brotli stream (RFC 7932) that holds `bytes` in uncompressed meta-blocks: a few bytes longer
// than the input, and decoding it is a plain copy.
std::vector<std::uint8_t> storeAsBrotliStream(std::span<const std::uint8_t> bytes);

}  // namespace lumbrasa
