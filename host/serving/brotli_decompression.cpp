#include "brotli_decompression.h"

#include <brotli/decode.h>

#include <memory>

namespace lumbrasa {
namespace {

struct DecoderDeleter {
  void operator()(BrotliDecoderState* decoder) const { BrotliDecoderDestroyInstance(decoder); }
};
using Decoder = std::unique_ptr<BrotliDecoderState, DecoderDeleter>;

constexpr std::size_t kExpectedRatio = 4;

}  // namespace

std::optional<std::vector<std::uint8_t>> decompressBrotli(std::span<const std::uint8_t> stream) {
  const Decoder decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;
  // Room for a typical text ratio up front: growing a large buffer step by step costs more than
  // the decoding itself, and capacity that is never written is never touched.
  std::vector<std::uint8_t> bytes;
  bytes.reserve(stream.size() * kExpectedRatio);
  std::size_t availableIn = stream.size();
  const std::uint8_t* nextIn = stream.data();
  for (;;) {
    // The decoder keeps the output in its own window; taking it from there saves one copy.
    std::size_t availableOut = 0;
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(decoder.get(), &availableIn, &nextIn, &availableOut, nullptr, nullptr);
    while (BrotliDecoderHasMoreOutput(decoder.get())) {
      std::size_t chunkSize = 0;
      const std::uint8_t* chunk = BrotliDecoderTakeOutput(decoder.get(), &chunkSize);
      bytes.insert(bytes.end(), chunk, chunk + chunkSize);
    }
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) continue;
    // Needing more input means the stream was cut short: all of it was given at once.
    if (result == BROTLI_DECODER_RESULT_SUCCESS && availableIn == 0) return bytes;
    return std::nullopt;
  }
}

}  // namespace lumbrasa
