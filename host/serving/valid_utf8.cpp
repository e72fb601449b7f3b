#include "valid_utf8.h"

#include <cstdint>

namespace lumbrasa {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// What a lead byte promises: the sequence length and the allowed range of the second byte, which
// rules out overlong forms, surrogates and code points past U+10FFFF.
struct LeadByte {
  std::size_t length;
  std::uint8_t secondMin;
  std::uint8_t secondMax;
};

LeadByte describeLeadByte(std::uint8_t lead) {
  if (lead < 0x80) return {1, 0, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  return {0, 0, 0};
}

// The sequence starting at some byte: either well formed, or the maximal ill-formed prefix that
// one replacement character stands for.
struct Sequence {
  std::size_t length;
  bool wellFormed;
};

Sequence measureSequence(std::string_view bytes, std::size_t at) {
  const LeadByte lead = describeLeadByte(static_cast<std::uint8_t>(bytes[at]));
  if (lead.length == 0) return {1, false};
  std::size_t valid = 1;
  while (valid < lead.length && at + valid < bytes.size()) {
    const auto byte = static_cast<std::uint8_t>(bytes[at + valid]);
    const std::uint8_t min = valid == 1 ? lead.secondMin : 0x80;
    const std::uint8_t max = valid == 1 ? lead.secondMax : 0xBF;
    if (byte < min || byte > max) break;
    ++valid;
  }
  return {valid, valid == lead.length};
}

}  // namespace

std::string toValidUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const Sequence sequence = measureSequence(bytes, at);
    text.append(sequence.wellFormed ? bytes.substr(at, sequence.length) : kReplacementCharacter);
    at += sequence.length;
  }
  return text;
}

}  // namespace lumbrasa
