#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumbrasa {

// Decodes one complete Brotli stream. A damaged or truncated stream, or bytes after its end, give
// nothing.
std::optional<std::vector<std::uint8_t>> decompressBrotli(std::span<const std::uint8_t> stream);

}  // namespace lumbrasa
