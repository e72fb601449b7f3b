#include "png_file.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "test_png.h"

namespace lumbrasa {
namespace {

TEST(PngFile, RgbaSurvivesARoundTripWithoutPremultiplying) {
  const PixelImage image{2, 1, 4, {200, 100, 50, 128, 7, 8, 9, 0}};

  const std::vector<std::uint8_t> png = encodePng(image);
  const PngHeader header = readPngHeader(png);
  const PixelImage decoded = decodePngAsRgba(png);

  EXPECT_EQ(header.width, 2u);
  EXPECT_EQ(header.height, 1u);
  EXPECT_EQ(header.bitDepth, 8);
  EXPECT_EQ(header.colourType, pngColourTypeRgba);
  EXPECT_EQ(decoded.width, 2u);
  EXPECT_EQ(decoded.height, 1u);
  EXPECT_EQ(decoded.pixels, image.pixels);
}

TEST(PngFile, RgbPngDecodesAsOpaqueRgba) {
  const PixelImage decoded = decodePngAsRgba(solidPng(1, 2, 3));

  EXPECT_EQ(decoded.pixels, (std::vector<std::uint8_t>{12, 27, 56, 255, 12, 27, 56, 255}));
}

TEST(PngFile, WithoutAlphaKeepsTheColoursOfAnOpaquePicture) {
  const PixelImage rgba{2, 1, 4, {1, 2, 3, 255, 4, 5, 6, 255}};

  const PixelImage rgb = withoutAlpha(rgba);

  EXPECT_EQ(rgb.channels, 3u);
  EXPECT_EQ(rgb.pixels, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(readPngHeader(encodePng(rgb)).colourType, 2);  // truecolour, no alpha
}

TEST(PngFile, WithoutAlphaRefusesAPictureWithTransparency) {
  const PixelImage rgba{2, 2, 4, {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 254}};

  try {
    withoutAlpha(rgba);
    FAIL() << "a translucent pixel was dropped silently";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "picture is not opaque at x 1, y 1");
  }
}

TEST(PngFile, BrokenStreamsAreRejected) {
  const std::vector<std::uint8_t> png = solidPng(4, 4);
  const std::vector<std::uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                            0,   0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<std::uint8_t> cutShort(png.begin(), png.begin() + 40);

  EXPECT_THROW(readPngHeader(notPng), std::runtime_error);
  EXPECT_THROW(readPngHeader(std::vector<std::uint8_t>(png.begin(), png.begin() + 20)), std::runtime_error);
  EXPECT_THROW(decodePngAsRgba(notPng), std::runtime_error);
  EXPECT_THROW(decodePngAsRgba(cutShort), std::runtime_error);
}

}  // namespace
}  // namespace lumbrasa
