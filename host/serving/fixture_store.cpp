#include "fixture_store.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fixture_site.h"

namespace lumbrasa::fixtures {

const AssetStore& fixtureSiteStore() { return fixture_site::store(); }

std::vector<std::uint8_t> fixtureSiteFile(std::string_view relativePath) {
  std::ifstream file(std::filesystem::path(LUMBRASA_FIXTURE_SITE_DIR) / relativePath, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

AlteredStore::AlteredStore(const AssetStore& base, std::set<std::string, std::less<>> hiddenKeys,
                           std::set<std::string, std::less<>> damagedKeys)
    : base_(base), hiddenKeys_(std::move(hiddenKeys)), damagedKeys_(std::move(damagedKeys)) {}

std::optional<std::span<const std::uint8_t>> AlteredStore::findCompressed(std::string_view key) const {
  askedKeys_.emplace_back(key);
  if (hiddenKeys_.contains(key)) return std::nullopt;
  const auto stream = base_.findCompressed(key);
  if (stream && damagedKeys_.contains(key)) return stream->first(stream->size() - 1);
  return stream;
}

}  // namespace lumbrasa::fixtures
