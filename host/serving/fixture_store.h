#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "asset_store.h"

namespace lumbrasa::fixtures {

// The store packed from testdata/site at build time, the way the front end's store is.
const AssetStore& fixtureSiteStore();

// A file of testdata/site as it lies on disk.
std::vector<std::uint8_t> fixtureSiteFile(std::string_view relativePath);

// Stands in front of another store: hides some keys, cuts the streams of others short so that
// they no longer decompress, and records every key asked for.
class AlteredStore final : public AssetStore {
 public:
  AlteredStore(const AssetStore& base, std::set<std::string, std::less<>> hiddenKeys,
               std::set<std::string, std::less<>> damagedKeys);

  std::optional<std::span<const std::uint8_t>> findCompressed(std::string_view key) const override;

  const std::vector<std::string>& askedKeys() const { return askedKeys_; }

 private:
  const AssetStore& base_;
  std::set<std::string, std::less<>> hiddenKeys_;
  std::set<std::string, std::less<>> damagedKeys_;
  mutable std::vector<std::string> askedKeys_;
};

}  // namespace lumbrasa::fixtures
