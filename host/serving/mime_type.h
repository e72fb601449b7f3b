#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace lumbrasa {

// The content type of a served file: recognised from its leading bytes first (not for ".svg"
// paths), otherwise from the path's extension; anything unknown is "text/html".
std::string_view mimeTypeFor(std::span<const std::uint8_t> bytes, std::string_view path);

}  // namespace lumbrasa
