#include "brotli_compression.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "brotli_decompression.h"

namespace lumbrasa {
namespace {

std::vector<std::uint8_t> noise(std::size_t size) {
  std::mt19937 random(7);
  std::vector<std::uint8_t> bytes(size);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

std::vector<std::uint8_t> prose(std::size_t size) {
  const std::string sentence = "The learner types the next Karen word on the on-screen keyboard. ";
  std::vector<std::uint8_t> bytes;
  while (bytes.size() < size) bytes.insert(bytes.end(), sentence.begin(), sentence.end());
  return bytes;
}

TEST(CompressBrotli, CompressesWhatShrinks) {
  const std::vector<std::uint8_t> bytes = prose(100'000);

  const std::vector<std::uint8_t> stream = compressBrotli(bytes);

  EXPECT_EQ(decompressBrotli(stream), bytes);
  EXPECT_LT(stream.size(), bytes.size() / 50);
}

TEST(CompressBrotli, StoresWhatDoesNotShrink) {
  const std::vector<std::uint8_t> bytes = noise(300'000);

  const std::vector<std::uint8_t> stream = compressBrotli(bytes);

  EXPECT_EQ(decompressBrotli(stream), bytes);
  EXPECT_LE(stream.size(), bytes.size() + 10);
}

TEST(CompressBrotli, TakesEmptyFiles) {
  EXPECT_EQ(decompressBrotli(compressBrotli({})), std::vector<std::uint8_t>{});
}

}  // namespace
}  // namespace lumbrasa
