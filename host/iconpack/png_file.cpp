#include "png_file.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace lumbrasa {
namespace {

constexpr std::array<std::uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t readBigEndian32(std::span<const std::uint8_t> bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         std::uint32_t{bytes[3]};
}

// Releases what libpng's simplified API allocated, also when reading stops half-way.
struct PngImageGuard {
  png_image& image;
  ~PngImageGuard() { png_image_free(&image); }
};

png_image emptyPngImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return image;
}

}  // namespace

PngHeader readPngHeader(std::span<const std::uint8_t> png) {
  // Signature, then the IHDR chunk: length, type, width, height, bit depth, colour type.
  constexpr std::size_t headerEnd = 8 + 4 + 4 + 4 + 4 + 1 + 1;
  if (png.size() < headerEnd || !std::equal(pngSignature.begin(), pngSignature.end(), png.begin()) ||
      !std::equal(png.begin() + 12, png.begin() + 16, std::begin("IHDR"))) {
    throw std::runtime_error("not a PNG image");
  }
  return PngHeader{readBigEndian32(png.subspan(16)), readBigEndian32(png.subspan(20)), png[24], png[25]};
}

PixelImage decodePngAsRgba(std::span<const std::uint8_t> png) {
  png_image image = emptyPngImage();
  const PngImageGuard guard{image};
  if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) {
    throw std::runtime_error(std::string("cannot read PNG: ") + image.message);
  }
  image.format = PNG_FORMAT_RGBA;
  PixelImage decoded{image.width, image.height, 4, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr) == 0) {
    throw std::runtime_error(std::string("cannot decode PNG: ") + image.message);
  }
  return decoded;
}

std::vector<std::uint8_t> encodePng(const PixelImage& image) {
  if ((image.channels != 3 && image.channels != 4) ||
      image.pixels.size() != std::size_t{image.width} * image.height * image.channels) {
    throw std::runtime_error("pixel buffer does not match the image size");
  }
  png_image header = emptyPngImage();
  const PngImageGuard guard{header};
  header.width = image.width;
  header.height = image.height;
  header.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (png_image_write_get_memory_size(header, size, 0, image.pixels.data(), 0, nullptr) == 0) {
    throw std::runtime_error(std::string("cannot encode PNG: ") + header.message);
  }
  std::vector<std::uint8_t> png(size);
  if (png_image_write_to_memory(&header, png.data(), &size, 0, image.pixels.data(), 0, nullptr) == 0) {
    throw std::runtime_error(std::string("cannot encode PNG: ") + header.message);
  }
  png.resize(size);
  return png;
}

PixelImage withoutAlpha(const PixelImage& rgba) {
  if (rgba.channels != 4) throw std::runtime_error("expected an RGBA image");
  PixelImage rgb{rgba.width, rgba.height, 3, {}};
  rgb.pixels.reserve(rgba.pixels.size() / 4 * 3);
  for (std::size_t offset = 0; offset + 3 < rgba.pixels.size(); offset += 4) {
    if (rgba.pixels[offset + 3] != 0xFF) {
      const std::size_t pixel = offset / 4;
      throw std::runtime_error("picture is not opaque at x " + std::to_string(pixel % rgba.width) + ", y " +
                               std::to_string(pixel / rgba.width));
    }
    rgb.pixels.insert(rgb.pixels.end(), rgba.pixels.begin() + offset, rgba.pixels.begin() + offset + 3);
  }
  return rgb;
}

}  // namespace lumbrasa
