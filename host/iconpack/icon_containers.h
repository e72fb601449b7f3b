#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumbrasa {

// Windows icon file whose entries are the given PNG streams, in the given order. Each must be an
// 8-bit RGBA PNG of at most 256 x 256 pixels; throws std::runtime_error otherwise.
std::vector<std::uint8_t> packIco(std::span<const std::vector<std::uint8_t>> pngs);

struct IcnsEntry {
  std::string type;  // four-character element type, e.g. "ic07"
  std::vector<std::uint8_t> png;
};

// Apple icon file of PNG elements. Throws std::runtime_error for a type that holds no PNG of a
// fixed size, or a PNG whose size is not the one its type stands for.
std::vector<std::uint8_t> packIcns(std::span<const IcnsEntry> entries);

}  // namespace lumbrasa
