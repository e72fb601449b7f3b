#include "brotli_compression.h"

#include <brotli/encode.h>

#include <stdexcept>

namespace lumbrasa {

std::vector<std::uint8_t> compressBrotli(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> stream(BrotliEncoderMaxCompressedSize(bytes.size()));
  std::size_t streamSize = stream.size();
  if (BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC, bytes.size(),
                            bytes.data(), &streamSize, stream.data()) == BROTLI_FALSE) {
    throw std::runtime_error("Brotli compression failed");
  }
  stream.resize(streamSize);
  return stream;
}

}  // namespace lumbrasa
