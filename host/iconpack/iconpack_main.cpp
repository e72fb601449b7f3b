// Build-time tool: packs the rendered icon PNGs into icon containers and raw pixels, and stores
// rendered pictures with the channels they are served with.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "icon_containers.h"
#include "png_file.h"

namespace {

constexpr std::string_view usage =
    "usage: lumbrasa-iconpack ico OUT.ico IMAGE.png...\n"
    "       lumbrasa-iconpack icns OUT.icns TYPE=IMAGE.png...\n"
    "       lumbrasa-iconpack rgba IMAGE.png OUT.rgba WIDTH HEIGHT\n"
    "       lumbrasa-iconpack recode IMAGE.png OUT.png rgb|rgba\n";

std::vector<std::uint8_t> readFile(std::string_view path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + std::string(path));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes next to the target and renames, so a failed run never leaves a half file that the build
// would take as up to date.
void writeFile(std::string_view path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  std::filesystem::path partial = target;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + std::string(path));
  }
  std::filesystem::rename(partial, target);
}

std::uint32_t parseSize(std::string_view text) {
  std::uint32_t value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9' || value > 100000)
      throw std::runtime_error("bad size: " + std::string(text));
    value = value * 10 + static_cast<std::uint32_t>(digit - '0');
  }
  if (value == 0) throw std::runtime_error("bad size: " + std::string(text));
  return value;
}

void packIcoCommand(std::span<const std::string_view> args) {
  std::vector<std::vector<std::uint8_t>> pngs;
  for (const auto path : args.subspan(1)) pngs.push_back(readFile(path));
  writeFile(args[0], lumbrasa::packIco(pngs));
}

void packIcnsCommand(std::span<const std::string_view> args) {
  std::vector<lumbrasa::IcnsEntry> entries;
  for (const auto entry : args.subspan(1)) {
    const std::size_t separator = entry.find('=');
    if (separator == std::string_view::npos)
      throw std::runtime_error("expected TYPE=IMAGE.png: " + std::string(entry));
    entries.push_back({std::string(entry.substr(0, separator)), readFile(entry.substr(separator + 1))});
  }
  writeFile(args[0], lumbrasa::packIcns(entries));
}

void rawRgbaCommand(std::span<const std::string_view> args) {
  const lumbrasa::PixelImage image = lumbrasa::decodePngAsRgba(readFile(args[0]));
  if (image.width != parseSize(args[2]) || image.height != parseSize(args[3])) {
    throw std::runtime_error(std::string(args[0]) + " is " + std::to_string(image.width) + " x " +
                             std::to_string(image.height) + " pixels");
  }
  writeFile(args[1], image.pixels);
}

// The renderer drops the alpha channel of opaque pictures on its own; this fixes the layout either way.
void recodeCommand(std::span<const std::string_view> args) {
  const lumbrasa::PixelImage rgba = lumbrasa::decodePngAsRgba(readFile(args[0]));
  if (args[2] == "rgba") {
    writeFile(args[1], lumbrasa::encodePng(rgba));
  } else if (args[2] == "rgb") {
    writeFile(args[1], lumbrasa::encodePng(lumbrasa::withoutAlpha(rgba)));
  } else {
    throw std::runtime_error("channels must be rgb or rgba, not " + std::string(args[2]));
  }
}

struct Command {
  std::string_view name;
  std::size_t minArgs;
  std::size_t maxArgs;
  void (*run)(std::span<const std::string_view>);
};

constexpr Command commands[] = {
    {"ico", 2, SIZE_MAX, packIcoCommand},
    {"icns", 2, SIZE_MAX, packIcnsCommand},
    {"rgba", 4, 4, rawRgbaCommand},
    {"recode", 3, 3, recodeCommand},
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  for (const Command& command : commands) {
    if (args.empty() || args[0] != command.name) continue;
    const std::span<const std::string_view> commandArgs = std::span(args).subspan(1);
    if (commandArgs.size() < command.minArgs || commandArgs.size() > command.maxArgs) break;
    try {
      command.run(commandArgs);
      return 0;
    } catch (const std::exception& error) {
      std::cerr << "lumbrasa-iconpack " << command.name << ": " << error.what() << '\n';
      return 1;
    }
  }
  std::cerr << usage;
  return 2;
}
