#pragma once

#include <string>
#include <string_view>

namespace lumbrasa {

// Turns each "%" followed by two hex digits into that byte; any other "%" stays as it is.
// The decoded bytes are returned as valid UTF-8 (see toValidUtf8).
std::string percentDecode(std::string_view text);

}  // namespace lumbrasa
