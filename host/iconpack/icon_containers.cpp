#include "icon_containers.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "png_file.h"

namespace lumbrasa {
namespace {

void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int index = 0; index < bytes; ++index) out.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
}

void appendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

struct IcnsPngType {
  std::string_view type;
  std::uint32_t pixels;
};

// Element types that hold a PNG; the "@2x" ones carry twice the pixels of their point size.
constexpr std::array<IcnsPngType, 11> icnsPngTypes{{{"icp4", 16},
                                                    {"icp5", 32},
                                                    {"icp6", 64},
                                                    {"ic07", 128},
                                                    {"ic08", 256},
                                                    {"ic09", 512},
                                                    {"ic10", 1024},
                                                    {"ic11", 32},
                                                    {"ic12", 64},
                                                    {"ic13", 256},
                                                    {"ic14", 512}}};

std::uint32_t icnsPixelsFor(std::string_view type) {
  const auto* match = std::find_if(icnsPngTypes.begin(), icnsPngTypes.end(),
                                   [type](const IcnsPngType& known) { return known.type == type; });
  if (match == icnsPngTypes.end()) throw std::runtime_error("no PNG icon type \"" + std::string(type) + "\"");
  return match->pixels;
}

}  // namespace

std::vector<std::uint8_t> packIco(std::span<const std::vector<std::uint8_t>> pngs) {
  constexpr std::uint32_t headerSize = 6;
  constexpr std::uint32_t directoryEntrySize = 16;
  if (pngs.empty() || pngs.size() > 0xFFFF) throw std::runtime_error("an icon file holds 1 to 65535 images");

  std::vector<std::uint8_t> ico;
  appendLittleEndian(ico, 0, 2);  // reserved
  appendLittleEndian(ico, 1, 2);  // resource type: icon
  appendLittleEndian(ico, static_cast<std::uint32_t>(pngs.size()), 2);
  std::uint32_t imageOffset = headerSize + directoryEntrySize * static_cast<std::uint32_t>(pngs.size());
  for (const auto& png : pngs) {
    const PngHeader header = readPngHeader(png);
    if (header.colourType != pngColourTypeRgba || header.bitDepth != 8) {
      throw std::runtime_error("icon images must be 8-bit RGBA PNGs");
    }
    if (header.width == 0 || header.width > 256 || header.height == 0 || header.height > 256) {
      throw std::runtime_error("icon images must be 1 to 256 pixels wide and high");
    }
    // A size byte of 0 stands for 256.
    appendLittleEndian(ico, header.width % 256, 1);
    appendLittleEndian(ico, header.height % 256, 1);
    appendLittleEndian(ico, 0, 1);   // no palette
    appendLittleEndian(ico, 0, 1);   // reserved
    appendLittleEndian(ico, 1, 2);   // colour planes
    appendLittleEndian(ico, 32, 2);  // bits per pixel
    appendLittleEndian(ico, static_cast<std::uint32_t>(png.size()), 4);
    appendLittleEndian(ico, imageOffset, 4);
    imageOffset += static_cast<std::uint32_t>(png.size());
  }
  for (const auto& png : pngs) ico.insert(ico.end(), png.begin(), png.end());
  return ico;
}

std::vector<std::uint8_t> packIcns(std::span<const IcnsEntry> entries) {
  constexpr std::uint32_t elementHeaderSize = 8;
  std::vector<std::uint8_t> body;
  for (const auto& entry : entries) {
    const std::uint32_t pixels = icnsPixelsFor(entry.type);
    const PngHeader header = readPngHeader(entry.png);
    if (header.width != pixels || header.height != pixels) {
      throw std::runtime_error(entry.type + " needs a " + std::to_string(pixels) + " x " +
                               std::to_string(pixels) + " PNG");
    }
    body.insert(body.end(), entry.type.begin(), entry.type.end());
    appendBigEndian32(body, elementHeaderSize + static_cast<std::uint32_t>(entry.png.size()));
    body.insert(body.end(), entry.png.begin(), entry.png.end());
  }
  std::vector<std::uint8_t> icns{'i', 'c', 'n', 's'};
  appendBigEndian32(icns, elementHeaderSize + static_cast<std::uint32_t>(body.size()));
  icns.insert(icns.end(), body.begin(), body.end());
  return icns;
}

}  // namespace lumbrasa
