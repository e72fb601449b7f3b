#include "percent_decoding.h"

#include <optional>

#include "valid_utf8.h"

namespace lumbrasa {
namespace {

std::optional<int> hexDigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return std::nullopt;
}

// The byte that "%XY" at `text[at]` stands for, if it is an escape at all.
std::optional<char> escapedByte(std::string_view text, std::size_t at) {
  if (text[at] != '%' || at + 2 >= text.size()) return std::nullopt;
  const auto high = hexDigitValue(text[at + 1]);
  const auto low = hexDigitValue(text[at + 2]);
  if (!high || !low) return std::nullopt;
  return static_cast<char>(*high * 16 + *low);
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (const auto byte = escapedByte(text, at)) {
      bytes.push_back(*byte);
      at += 2;
    } else {
      bytes.push_back(text[at]);
    }
  }
  return toValidUtf8(bytes);
}

}  // namespace lumbrasa
