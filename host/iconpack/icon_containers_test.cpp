#include "icon_containers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "test_png.h"

namespace lumbrasa {
namespace {

std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int index = size - 1; index >= 0; --index) value = value << 8 | bytes[offset + index];
  return value;
}

std::uint32_t bigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 |
         std::uint32_t{bytes[offset + 2]} << 8 | bytes[offset + 3];
}

bool holdsAt(const std::vector<std::uint8_t>& container, std::size_t offset,
             const std::vector<std::uint8_t>& part) {
  return offset + part.size() <= container.size() &&
         std::equal(part.begin(), part.end(), container.begin() + static_cast<long>(offset));
}

TEST(PackIco, DirectoryListsEveryPngInOrderAndPointsAtItsBytes) {
  const std::vector<std::vector<std::uint8_t>> pngs = {solidPng(32, 32), solidPng(16, 16),
                                                       solidPng(256, 256)};

  const std::vector<std::uint8_t> ico = packIco(pngs);

  EXPECT_EQ(littleEndian(ico, 0, 2), 0u);
  EXPECT_EQ(littleEndian(ico, 2, 2), 1u);
  EXPECT_EQ(littleEndian(ico, 4, 2), 3u);
  const std::uint32_t expectedSides[] = {32, 16, 0};  // 0 stands for 256
  std::size_t expectedOffset = 6 + 3 * 16;
  for (std::size_t index = 0; index < pngs.size(); ++index) {
    const std::size_t entry = 6 + index * 16;
    EXPECT_EQ(ico[entry], expectedSides[index]);
    EXPECT_EQ(ico[entry + 1], expectedSides[index]);
    EXPECT_EQ(littleEndian(ico, entry + 4, 2), 1u);   // planes
    EXPECT_EQ(littleEndian(ico, entry + 6, 2), 32u);  // bits per pixel
    EXPECT_EQ(littleEndian(ico, entry + 8, 4), pngs[index].size());
    EXPECT_EQ(littleEndian(ico, entry + 12, 4), expectedOffset);
    EXPECT_TRUE(holdsAt(ico, expectedOffset, pngs[index]));
    expectedOffset += pngs[index].size();
  }
  EXPECT_EQ(ico.size(), expectedOffset);
}

TEST(PackIco, RefusesImagesAnIconCannotHold) {
  const std::vector<std::vector<std::vector<std::uint8_t>>> cases = {
      {},                                     // no image at all
      {solidPng(32, 32, 3)},                  // RGB without alpha
      {solidPng(16, 16), solidPng(257, 1)},   // wider than 256
      {std::vector<std::uint8_t>(64, 0x89)},  // not a PNG
  };
  for (const auto& pngs : cases) {
    EXPECT_THROW(packIco(pngs), std::runtime_error) << pngs.size() << " images";
  }
}

TEST(PackIcns, ElementsFollowTheHeaderWithTheirLengths) {
  const std::vector<IcnsEntry> entries = {{"ic07", solidPng(128, 128)}, {"ic08", solidPng(256, 256)}};

  const std::vector<std::uint8_t> icns = packIcns(entries);

  EXPECT_TRUE(holdsAt(icns, 0, {'i', 'c', 'n', 's'}));
  EXPECT_EQ(bigEndian32(icns, 4), icns.size());
  std::size_t element = 8;
  for (const auto& entry : entries) {
    EXPECT_TRUE(holdsAt(icns, element, {entry.type.begin(), entry.type.end()}));
    EXPECT_EQ(bigEndian32(icns, element + 4), 8 + entry.png.size());
    EXPECT_TRUE(holdsAt(icns, element + 8, entry.png));
    element += 8 + entry.png.size();
  }
  EXPECT_EQ(element, icns.size());
}

TEST(PackIcns, RefusesAPngThatDoesNotFitItsType) {
  const std::vector<IcnsEntry> cases = {
      {"ic07", solidPng(256, 256)},  // ic07 is 128 x 128
      {"ic13", solidPng(128, 128)},  // ic13 is 128 x 128 at twice the density
      {"is32", solidPng(16, 16)},    // holds no PNG
  };
  for (const auto& entry : cases) {
    EXPECT_THROW(packIcns(std::span(&entry, 1)), std::runtime_error) << entry.type;
  }
}

}  // namespace
}  // namespace lumbrasa
