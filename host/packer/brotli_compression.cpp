#include "brotli_compression.h"

#include <brotli/encode.h>

#include <stdexcept>

#include "stored_brotli_stream.h"

namespace lumbrasa {
namespace {

// A quick pass first: content that it barely shrinks (PNG pictures, other packed formats) gains
// next to nothing at the best quality either, which costs seconds per megabyte to make and
// milliseconds per request to decode. Such content is stored as it is.
constexpr int kProbeQuality = 5;
constexpr double kWorthwhileSaving = 0.05;

// The smallest window that holds the whole file, so that decoding needs no larger ring buffer.
int windowBitsFor(std::size_t size) {
  int bits = BROTLI_MIN_WINDOW_BITS;
  while (bits < BROTLI_MAX_WINDOW_BITS && (std::size_t{1} << bits) - 16 < size) ++bits;
  return bits;
}

std::vector<std::uint8_t> compressAt(int quality, std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> stream(BrotliEncoderMaxCompressedSize(bytes.size()));
  std::size_t streamSize = stream.size();
  if (BrotliEncoderCompress(quality, windowBitsFor(bytes.size()), BROTLI_MODE_GENERIC, bytes.size(),
                            bytes.data(), &streamSize, stream.data()) == BROTLI_FALSE) {
    throw std::runtime_error("Brotli compression failed");
  }
  stream.resize(streamSize);
  return stream;
}

}  // namespace

std::vector<std::uint8_t> compressBrotli(std::span<const std::uint8_t> bytes) {
  const std::vector<std::uint8_t> probe = compressAt(kProbeQuality, bytes);
  const auto worthwhileSize = static_cast<double>(bytes.size()) * (1 - kWorthwhileSaving);
  if (static_cast<double>(probe.size()) > worthwhileSize) return storeAsBrotliStream(bytes);
  return compressAt(BROTLI_MAX_QUALITY, bytes);
}

}  // namespace lumbrasa
