// Decodes the Windows resources as a Windows build links them (the COFF object windres makes) and checks
// every value a user or Windows reads from them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumbrasa {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t iconType = 3;
constexpr std::uint32_t iconGroupType = 14;
constexpr std::uint32_t versionType = 16;
constexpr std::uint32_t manifestType = 24;
constexpr std::uint32_t englishUs = 1033;

std::uint32_t read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at + 2 > bytes.size()) throw std::out_of_range("read past the end");
  return bytes[at] | (bytes[at + 1] << 8);
}

std::uint32_t read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return read16(bytes, at) | (read16(bytes, at + 2) << 16);
}

Bytes readFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The .rsrc section of a COFF object.
std::span<const std::uint8_t> resourceSection(std::span<const std::uint8_t> object) {
  const std::uint32_t sections = read16(object, 2);
  const std::size_t headers = 20 + read16(object, 16);
  for (std::uint32_t index = 0; index < sections; ++index) {
    const std::size_t header = headers + index * 40;
    if (std::string(reinterpret_cast<const char*>(&object[header]), 5) == ".rsrc") {
      return object.subspan(read32(object, header + 20), read32(object, header + 16));
    }
  }
  throw std::runtime_error("no .rsrc section");
}

struct ResourceKey {
  std::uint32_t type;
  std::uint32_t id;
  std::uint32_t language;
  auto operator<=>(const ResourceKey&) const = default;
};

// Walks the three levels of the resource directory: type, id, language. In an object file a data
// entry's offset is relative to the section (the linker relocates it).
std::map<ResourceKey, std::span<const std::uint8_t>> resourcesOf(std::span<const std::uint8_t> section) {
  std::map<ResourceKey, std::span<const std::uint8_t>> resources;
  const auto entries = [&](std::size_t directory) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
    const std::uint32_t count = read16(section, directory + 12) + read16(section, directory + 14);
    for (std::uint32_t index = 0; index < count; ++index) {
      const std::size_t entry = directory + 16 + index * 8;
      found.emplace_back(read32(section, entry), read32(section, entry + 4));
    }
    return found;
  };
  constexpr std::uint32_t subdirectory = 0x80000000;
  for (const auto& [type, types] : entries(0)) {
    for (const auto& [id, ids] : entries(types & ~subdirectory)) {
      for (const auto& [language, data] : entries(ids & ~subdirectory)) {
        resources[{type, id, language}] = section.subspan(read32(section, data), read32(section, data + 4));
      }
    }
  }
  return resources;
}

class WindowsResources : public ::testing::Test {
 protected:
  std::span<const std::uint8_t> resource(std::uint32_t type, std::uint32_t id) {
    const auto found = resources_.find({type, id, englishUs});
    if (found == resources_.end()) throw std::runtime_error("resource missing");
    return found->second;
  }

  Bytes object_ = readFile(LUMBRASA_RESOURCES_OBJECT);
  std::map<ResourceKey, std::span<const std::uint8_t>> resources_ = resourcesOf(resourceSection(object_));
};

TEST_F(WindowsResources, AreTheIconGroupTheVersionAndTheManifestAllInUsEnglish) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> kinds;
  for (const auto& [key, data] : resources_) {
    if (key.type != iconType) kinds.emplace_back(key.type, key.id);
    EXPECT_EQ(key.language, englishUs);
  }
  EXPECT_THAT(kinds, ::testing::ElementsAre(std::pair{iconGroupType, 32512u}, std::pair{versionType, 1u},
                                            std::pair{manifestType, 1u}));
}

TEST_F(WindowsResources, IconGroupHoldsSixPngImagesInOrder) {
  const auto group = resource(iconGroupType, 32512);
  ASSERT_EQ(read16(group, 0), 0u);  // reserved
  ASSERT_EQ(read16(group, 2), 1u);  // icons, not cursors
  ASSERT_EQ(read16(group, 4), 6u);
  const std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint32_t> sides;
  for (std::size_t index = 0; index < 6; ++index) {
    const std::size_t entry = 6 + index * 14;
    const std::uint32_t side = group[entry] == 0 ? 256 : group[entry];
    sides.push_back(side);
    EXPECT_EQ(group[entry + 1] == 0 ? 256 : group[entry + 1], side);
    EXPECT_EQ(read16(group, entry + 6), 32u) << "bits per pixel of image " << index;
    const auto image = resource(iconType, read16(group, entry + 12));
    EXPECT_EQ(read32(group, entry + 8), image.size());
    ASSERT_GE(image.size(), 24u);
    EXPECT_TRUE(std::equal(std::begin(pngSignature), std::end(pngSignature), image.begin())) << index;
    const auto bigEndian32 = [&](std::size_t at) {
      return std::uint32_t{image[at]} << 24 | image[at + 1] << 16 | image[at + 2] << 8 | image[at + 3];
    };
    EXPECT_EQ(bigEndian32(16), side) << "PNG width of image " << index;
    EXPECT_EQ(bigEndian32(20), side) << "PNG height of image " << index;
  }
  EXPECT_THAT(sides, ::testing::ElementsAre(32, 16, 24, 48, 64, 256));
}

// One node of the version information: key, value bytes and children.
struct VersionNode {
  std::u16string key;
  std::span<const std::uint8_t> value;
  bool text;
  std::vector<VersionNode> children;
};

VersionNode parseVersionNode(std::span<const std::uint8_t> bytes) {
  const auto align = [](std::size_t at) { return (at + 3) & ~std::size_t{3}; };
  const std::size_t length = read16(bytes, 0);
  const std::size_t valueLength = read16(bytes, 2);
  VersionNode node{.key = {}, .value = {}, .text = read16(bytes, 4) == 1, .children = {}};
  std::size_t at = 6;
  for (; read16(bytes, at) != 0; at += 2) node.key.push_back(static_cast<char16_t>(read16(bytes, at)));
  at = align(at + 2);
  const std::size_t valueBytes = node.text ? valueLength * 2 : valueLength;
  node.value = bytes.subspan(at, valueBytes);
  at = align(at + valueBytes);
  while (at < length) {
    node.children.push_back(parseVersionNode(bytes.subspan(at, length - at)));
    at = align(at + read16(bytes, at));
  }
  return node;
}

const VersionNode& child(const VersionNode& node, std::u16string_view key) {
  for (const VersionNode& each : node.children) {
    if (each.key == key) return each;
  }
  throw std::runtime_error("version information lacks a block");
}

std::u16string textOf(const VersionNode& node) {
  std::u16string text;
  for (std::size_t at = 0; at + 1 < node.value.size(); at += 2) {
    const auto unit = static_cast<char16_t>(read16(node.value, at));
    if (unit == 0) break;
    text.push_back(unit);
  }
  return text;
}

TEST_F(WindowsResources, VersionInformationCarriesTheProjectVersionAndTheProductTexts) {
  const VersionNode root = parseVersionNode(resource(versionType, 1));
  ASSERT_EQ(root.key, u"VS_VERSION_INFO");
  const auto fixed = root.value;
  ASSERT_EQ(fixed.size(), 52u);
  EXPECT_EQ(read32(fixed, 0), 0xFEEF04BDu);
  const std::uint32_t versionHigh = LUMBRASA_VERSION_MAJOR << 16 | LUMBRASA_VERSION_MINOR;
  const std::uint32_t versionLow = LUMBRASA_VERSION_PATCH << 16;
  EXPECT_EQ(read32(fixed, 8), versionHigh);  // file version
  EXPECT_EQ(read32(fixed, 12), versionLow);
  EXPECT_EQ(read32(fixed, 16), versionHigh);  // product version
  EXPECT_EQ(read32(fixed, 20), versionLow);
  EXPECT_EQ(read32(fixed, 36), 0x1u);  // an application

  const VersionNode& table = child(child(root, u"StringFileInfo"), u"000004b0");
  std::map<std::u16string, std::u16string> strings;
  for (const VersionNode& entry : table.children) strings[entry.key] = textOf(entry);
  EXPECT_EQ(strings, (std::map<std::u16string, std::u16string>{
                         {u"CompanyName", u"lumbrasa"},
                         {u"FileDescription", u"Lumbrasa West Pwo Karen Typing Tutor"},
                         {u"FileVersion", u"0.1.0"},
                         {u"ProductName", u"Lumbrasa West Pwo Karen Typing Tutor"},
                         {u"ProductVersion", u"0.1.0"},
                     }));

  const VersionNode& translation = child(child(root, u"VarFileInfo"), u"Translation");
  ASSERT_EQ(translation.value.size(), 4u);
  EXPECT_EQ(read16(translation.value, 0), 0x0000u);  // language neutral
  EXPECT_EQ(read16(translation.value, 2), 0x04B0u);  // Unicode
}

TEST_F(WindowsResources, ManifestDependsOnCommonControlsSix) {
  const auto manifest = resource(manifestType, 1);
  const std::string text(manifest.begin(), manifest.end());
  std::smatch identity;
  ASSERT_TRUE(std::regex_search(
      text, identity, std::regex(R"(<dependency>\s*<dependentAssembly>\s*<assemblyIdentity([^>]*)/>)")));
  std::map<std::string, std::string> attributes;
  const std::string list = identity[1];
  const std::regex attribute(R"re((\w+)="([^"]*)")re");
  for (auto match = std::sregex_iterator(list.begin(), list.end(), attribute);
       match != std::sregex_iterator(); ++match) {
    attributes[(*match)[1]] = (*match)[2];
  }
  EXPECT_EQ(attributes, (std::map<std::string, std::string>{
                            {"type", "win32"},
                            {"name", "Microsoft.Windows.Common-Controls"},
                            {"version", "6.0.0.0"},
                            {"processorArchitecture", "*"},
                            {"publicKeyToken", "6595b64144ccf1df"},
                            {"language", "*"},
                        }));
}

}  // namespace
}  // namespace lumbrasa
