// lumbrasa-pack <input-dir> <output-dir> <store-name>
//
// Packs every file below <input-dir> into an asset store named <store-name>: each distinct content
// once as a Brotli stream in <store-name>.blob, taken into the executable by <store-name>.S, and the
// keys with their streams in <store-name>.gperf, which gperf turns into the lookup table.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "asset_files.h"
#include "file_update.h"
#include "generated_sources.h"
#include "packed_streams.h"

namespace {

// The name becomes part of C++ namespaces and assembler symbols.
bool isIdentifier(std::string_view name) {
  const auto isWordCharacter = [](char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
  };
  return !name.empty() && !(name.front() >= '0' && name.front() <= '9') &&
         std::ranges::all_of(name, isWordCharacter);
}

void pack(const std::filesystem::path& inputDir, const std::filesystem::path& outputDir,
          std::string_view storeName) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<lumbrasa::AssetFile> files = lumbrasa::listAssetFiles(inputDir);
  if (files.empty()) throw std::runtime_error("no files to pack in " + inputDir.string());
  const lumbrasa::PackedStreams packed = lumbrasa::packStreams(files);

  std::filesystem::create_directories(outputDir);
  const std::filesystem::path stem = std::filesystem::absolute(outputDir) / storeName;
  const auto withExtension = [&stem](std::string_view extension) {
    return std::filesystem::path(stem) += extension;
  };
  lumbrasa::writeIfChanged(withExtension(".blob"),
                           {reinterpret_cast<const char*>(packed.blob.data()), packed.blob.size()});
  lumbrasa::writeIfChanged(withExtension(".S"), lumbrasa::renderBlobAssembly(
                                                    storeName, withExtension(".blob"), packed.blob.size()));
  lumbrasa::writeIfChanged(withExtension(".gperf"), lumbrasa::renderKeyTable(storeName, packed));
  lumbrasa::writeIfChanged(withExtension(".h"), lumbrasa::renderStoreHeader(storeName));

  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::printf("lumbrasa-pack: %zu keys, %zu streams, %zu bytes in %.1f s\n", packed.entries.size(),
              packed.streamCount, packed.blob.size(), took.count());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || !isIdentifier(argv[3])) {
    std::fprintf(stderr, "usage: lumbrasa-pack <input-dir> <output-dir> <store-name (a C++ identifier)>\n");
    return 2;
  }
  try {
    pack(argv[1], argv[2], argv[3]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumbrasa-pack: %s\n", error.what());
    return 1;
  }
}
