#pragma once

#include <cstdint>
#include <vector>

#include "png_file.h"

namespace lumbrasa {

// A small PNG for the tests, filled with one colour.
inline std::vector<std::uint8_t> solidPng(std::uint32_t width, std::uint32_t height, unsigned channels = 4) {
  PixelImage image{width, height, channels, {}};
  for (std::uint32_t pixel = 0; pixel < width * height; ++pixel) {
    const std::uint8_t rgba[] = {12, 27, 56, 255};
    image.pixels.insert(image.pixels.end(), rgba, rgba + channels);
  }
  return encodePng(image);
}

}  // namespace lumbrasa
