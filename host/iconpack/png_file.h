#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lumbrasa {

// What the IHDR chunk says about a PNG stream.
struct PngHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t bitDepth = 0;
  std::uint8_t colourType = 0;
};

inline constexpr std::uint8_t pngColourTypeRgba = 6;

// 8-bit pixels, rows top to bottom, channels RGB or RGBA (alpha not premultiplied).
struct PixelImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  unsigned channels = 4;
  std::vector<std::uint8_t> pixels;
};

// Throws std::runtime_error unless `png` starts with a PNG signature and an IHDR chunk.
PngHeader readPngHeader(std::span<const std::uint8_t> png);

// Decodes any PNG into 8-bit RGBA; throws std::runtime_error on a broken stream.
PixelImage decodePngAsRgba(std::span<const std::uint8_t> png);

// Encodes an RGB or RGBA image; throws std::runtime_error if libpng refuses it.
std::vector<std::uint8_t> encodePng(const PixelImage& image);

// The same picture as RGB. Throws std::runtime_error if any pixel is not fully opaque,
// because dropping the alpha channel would then change what the picture shows.
PixelImage withoutAlpha(const PixelImage& rgba);

}  // namespace lumbrasa
