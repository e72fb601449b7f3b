#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "packed_streams.h"

namespace lumbrasa {

// The header that declares a packed store: lumbrasa::<storeName>::store().
std::string renderStoreHeader(std::string_view storeName);

// The gperf input of the store's exact-match key table, with the store's definition after it.
std::string renderKeyTable(std::string_view storeName, const PackedStreams& packed);

// The assembler file that takes the blob into read-only data as it is, without a C array literal.
std::string renderBlobAssembly(std::string_view storeName, const std::filesystem::path& blobPath,
                               std::size_t blobSize);

}  // namespace lumbrasa
