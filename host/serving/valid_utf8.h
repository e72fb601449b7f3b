#pragma once

#include <string>
#include <string_view>

namespace lumbrasa {

// Reads `bytes` as UTF-8 and replaces each invalid sequence (each maximal subpart of an ill-formed
// sequence, as browsers do) with U+FFFD.
std::string toValidUtf8(std::string_view bytes);

}  // namespace lumbrasa
