#include "brotli_decompression.h"

#include <gtest/gtest.h>

#include "fixture_store.h"

namespace lumbrasa {
namespace {

using fixtures::fixtureSiteFile;
using fixtures::fixtureSiteStore;

std::vector<std::uint8_t> storedStream(std::string_view key) {
  const auto stream = fixtureSiteStore().findCompressed(key);
  return stream ? std::vector<std::uint8_t>(stream->begin(), stream->end()) : std::vector<std::uint8_t>{};
}

TEST(DecompressBrotli, RestoresTheStoredFile) {
  const std::vector<std::uint8_t> stream = storedStream("/learn/index.html");

  const auto bytes = decompressBrotli(stream);

  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, fixtureSiteFile("learn/index.html"));
}

TEST(DecompressBrotli, RefusesDamagedStreams) {
  const std::vector<std::uint8_t> stream = storedStream("/learn/index.html");
  ASSERT_FALSE(stream.empty());
  std::vector<std::uint8_t> trailingByte = stream;
  trailingByte.push_back(0);
  std::vector<std::uint8_t> flippedHeader = stream;
  flippedHeader[0] ^= 0xFF;
  const std::vector<std::uint8_t> notBrotli{'<', 'h', 't', 'm', 'l', '>'};

  EXPECT_FALSE(decompressBrotli(std::span(stream).first(stream.size() - 1))) << "cut short";
  EXPECT_FALSE(decompressBrotli(std::span<const std::uint8_t>())) << "empty";
  EXPECT_FALSE(decompressBrotli(trailingByte)) << "bytes after the end";
  EXPECT_FALSE(decompressBrotli(flippedHeader)) << "damaged header";
  EXPECT_FALSE(decompressBrotli(notBrotli)) << "plain text";
}

}  // namespace
}  // namespace lumbrasa
