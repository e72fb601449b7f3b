#include "mime_type.h"

#include <gtest/gtest.h>

#include <string>

namespace lumbrasa {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPng = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"sv;
constexpr std::string_view kTrueType = "\0\1\0\0\0\0\x12\0\x80"sv;

struct TypeCase {
  std::string_view bytes;
  std::string_view path;
  std::string_view type;
};

class MimeTypeTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(MimeTypeTest, TypesContentThenExtension) {
  const TypeCase& testCase = GetParam();
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(testCase.bytes.data()), testCase.bytes.size());

  const std::string_view type = mimeTypeFor(bytes, testCase.path);

  EXPECT_EQ(type, testCase.type) << "for " << testCase.path;
}

INSTANTIATE_TEST_SUITE_P(
    FilesOfTheStore, MimeTypeTest,
    ::testing::Values(TypeCase{"<!doctype html><html lang=\"en\">", "index.html", "text/html"},
                      TypeCase{"<!DOCTYPE html>\n<html>", "learn", "text/html"},
                      TypeCase{"import{j as e}from\"./react-Cq1.js\";", "assets/index-B3x9.js",
                               "text/javascript"},
                      TypeCase{"@font-face{font-family:lumbrasaFont}", "assets/index-D4e2.css", "text/css"},
                      TypeCase{"[{\"word\":\"abandon\"}]", "englishtopwo.json", "application/json"},
                      TypeCase{"1:\"$Sreact.fragment\"\n", "learn/index.txt", "text/plain"},
                      TypeCase{kPng, "images/background.png", "image/png"},
                      TypeCase{kPng, "images/karen_flag.png", "image/png"},
                      TypeCase{kTrueType, "fonts/Lumbrasa-Regular.ttf", "application/font-sfnt"},
                      TypeCase{kTrueType, "assets/Lumbrasa-Regular-Bx2.ttf", "application/font-sfnt"}));

INSTANTIATE_TEST_SUITE_P(
    Rules, MimeTypeTest,
    ::testing::Values(
        // The content wins over the extension, and white space may come before a tag.
        TypeCase{kPng, "missing.txt", "image/png"}, TypeCase{" \t\r\n<HTML>", "page.json", "text/html"},
        TypeCase{"<p>hello</p>", "note.txt", "text/html"}, TypeCase{"<!-- note -->", "note.txt", "text/html"},
        // A tag needs a space or ">" after its name.
        TypeCase{"<htmlx>", "note.txt", "text/plain"}, TypeCase{"<p", "note.txt", "text/plain"},
        // Pictures in SVG are never recognised by content.
        TypeCase{"<html>", "images/logo.svg", "image/svg+xml"},
        // The extension is what follows the last ".".
        TypeCase{"", "archive.tar.mjs", "text/javascript"},
        TypeCase{"", "data.jsonld", "application/ld+json"},
        TypeCase{"", "favicon.ico", "image/vnd.microsoft.icon"}, TypeCase{"", "clip.mp4", "video/mp4"},
        TypeCase{"", "theme.styl", "text/css"}, TypeCase{"", "table.csv", "text/csv"},
        TypeCase{"", "blob.bin", "application/octet-stream"}, TypeCase{"", "letter.rtf", "application/rtf"},
        // Unknown or no extension, and an empty path, are documents.
        TypeCase{"plain words", "notes.md", "text/html"}, TypeCase{"plain words", "game/car", "text/html"},
        TypeCase{"", "trailing.", "text/html"}, TypeCase{"", "", "text/html"}));

}  // namespace
}  // namespace lumbrasa
