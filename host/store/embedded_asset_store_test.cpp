#include "embedded_asset_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brotli_decompression.h"

namespace lumbrasa {
namespace {

using ::testing::Contains;

TEST(EmbeddedAssetStore, HoldsTheHomeDocument) { EXPECT_THAT(embeddedAssetKeys(), Contains("/index.html")); }

TEST(EmbeddedAssetStore, EveryStreamDecompresses) {
  const AssetStore& store = embeddedAssetStore();

  for (const std::string_view key : embeddedAssetKeys()) {
    const auto stream = store.findCompressed(key);
    ASSERT_TRUE(stream) << key;
    EXPECT_TRUE(decompressBrotli(*stream)) << key;
  }
}

}  // namespace
}  // namespace lumbrasa
