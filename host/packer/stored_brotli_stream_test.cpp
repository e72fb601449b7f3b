#include "stored_brotli_stream.h"

#include <gtest/gtest.h>

#include "brotli_decompression.h"

namespace lumbrasa {
namespace {

std::vector<std::uint8_t> patternOfSize(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t at = 0; at < size; ++at) bytes[at] = static_cast<std::uint8_t>(at * 31 + at / 251);
  return bytes;
}

class StoredBrotliStreamTest : public ::testing::TestWithParam<std::size_t> {};

// Sizes around the length fields' limits: four, five and six nibbles, and past one meta-block.
TEST_P(StoredBrotliStreamTest, DecodesToTheSameBytesAtAFewBytesMore) {
  const std::vector<std::uint8_t> bytes = patternOfSize(GetParam());

  const std::vector<std::uint8_t> stream = storeAsBrotliStream(bytes);

  EXPECT_EQ(decompressBrotli(stream), bytes);
  EXPECT_LE(stream.size(), bytes.size() + 16);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StoredBrotliStreamTest,
                         ::testing::Values(0, 1, 65535, 65536, 65537, 1 << 20, (1 << 20) + 1, 1 << 24,
                                           (1 << 24) + 1, 2 * (1 << 24) + 7));

}  // namespace
}  // namespace lumbrasa
