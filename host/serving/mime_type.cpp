#include "mime_type.h"

#include <algorithm>
#include <utility>

namespace lumbrasa {
namespace {

using Bytes = std::span<const std::uint8_t>;

bool startsWith(Bytes bytes, std::string_view signature) {
  return bytes.size() >= signature.size() &&
         std::equal(signature.begin(), signature.end(), bytes.begin(), [](char expected, std::uint8_t byte) {
           return static_cast<std::uint8_t>(expected) == byte;
         });
}

char toAsciiUpper(std::uint8_t byte) {
  return static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - ('a' - 'A') : byte);
}

bool isHtmlWhitespace(std::uint8_t byte) {
  return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\f' || byte == '\r';
}

// The tags a browser takes as the start of an HTML document, each to be followed by " " or ">".
constexpr std::string_view kHtmlOpenings[] = {
    "<!DOCTYPE HTML", "<HTML",  "<HEAD", "<SCRIPT", "<IFRAME", "<H1", "<DIV", "<FONT", "<TABLE", "<A",
    "<STYLE",         "<TITLE", "<B",    "<BODY",   "<BR",     "<P",  "<!--"};

bool opensWithHtmlTag(Bytes bytes) {
  const auto start = std::find_if_not(bytes.begin(), bytes.end(), isHtmlWhitespace);
  const Bytes rest = bytes.subspan(static_cast<std::size_t>(start - bytes.begin()));
  return std::ranges::any_of(kHtmlOpenings, [rest](std::string_view opening) {
    if (rest.size() <= opening.size()) return false;
    const bool tagMatches =
        std::equal(opening.begin(), opening.end(), rest.begin(),
                   [](char expected, std::uint8_t byte) { return expected == toAsciiUpper(byte); });
    const std::uint8_t next = rest[opening.size()];
    return tagMatches && (next == ' ' || next == '>');
  });
}

std::string_view sniffContentType(Bytes bytes) {
  if (startsWith(bytes, "\x89PNG\r\n\x1A\n")) return "image/png";
  if (startsWith(bytes, std::string_view("\x00\x01\x00\x00\x00", 5))) return "application/font-sfnt";
  if (opensWithHtmlTag(bytes)) return "text/html";
  return {};
}

using TypeOfExtension = std::pair<std::string_view, std::string_view>;
constexpr TypeOfExtension kTypesByExtension[] = {
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"css", "text/css"},
    {"less", "text/css"},
    {"sass", "text/css"},
    {"styl", "text/css"},
    {"csv", "text/csv"},
    {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"json", "application/json"},
    {"jsonld", "application/ld+json"},
    {"mp4", "video/mp4"},
    {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
    {"bin", "application/octet-stream"},
};

std::string_view typeOfExtension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
  const auto* entry = std::ranges::find(kTypesByExtension, extension, &TypeOfExtension::first);
  return entry == std::ranges::end(kTypesByExtension) ? "text/html" : entry->second;
}

}  // namespace

std::string_view mimeTypeFor(std::span<const std::uint8_t> bytes, std::string_view path) {
  if (!path.ends_with(".svg")) {
    const std::string_view sniffed = sniffContentType(bytes);
    if (!sniffed.empty()) return sniffed;
  }
  return typeOfExtension(path);
}

}  // namespace lumbrasa
