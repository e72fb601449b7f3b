#include "stored_brotli_stream.h"

#include <algorithm>

namespace lumbrasa {
namespace {

// The largest meta-block length that six length nibbles can give.
constexpr std::size_t kMaxMetaBlockLength = std::size_t{1} << 24;

// Brotli packs header fields from the least significant bit of each byte up.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void write(std::uint32_t value, int bitCount) {
    for (int bit = 0; bit < bitCount; ++bit) {
      if (used_ == 0) out_.push_back(0);
      out_.back() |= static_cast<std::uint8_t>(((value >> bit) & 1) << used_);
      used_ = (used_ + 1) % 8;
    }
  }

  // The rest of the current byte stays zero, as the format requires.
  void padToByte() { used_ = 0; }

 private:
  std::vector<std::uint8_t>& out_;
  int used_ = 0;  // bits used of the last byte
};

// MLEN - 1 in the fewest nibbles from four to six; more than four only when the top one is needed.
int lengthNibbles(std::size_t length) {
  int nibbles = 4;
  while (nibbles < 6 && (length - 1) >> (4 * nibbles) != 0) ++nibbles;
  return nibbles;
}

}  // namespace

std::vector<std::uint8_t> storeAsBrotliStream(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> stream;
  stream.reserve(bytes.size() + 5 * (bytes.size() / kMaxMetaBlockLength + 1));
  BitWriter bits(stream);
  bits.write(0, 1);  // window of 16 bits: uncompressed meta-blocks never refer back
  for (std::size_t offset = 0; offset < bytes.size(); offset += kMaxMetaBlockLength) {
    const std::size_t length = std::min(kMaxMetaBlockLength, bytes.size() - offset);
    const int nibbles = lengthNibbles(length);
    bits.write(0, 1);  // ISLAST: an uncompressed meta-block is never the last one
    bits.write(static_cast<std::uint32_t>(nibbles - 4), 2);
    bits.write(static_cast<std::uint32_t>(length - 1), 4 * nibbles);
    bits.write(1, 1);  // ISUNCOMPRESSED
    bits.padToByte();
    stream.insert(stream.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                  bytes.begin() + static_cast<std::ptrdiff_t>(offset + length));
  }
  bits.write(1, 1);  // ISLAST
  bits.write(1, 1);  // ISLASTEMPTY
  return stream;
}

}  // namespace lumbrasa
