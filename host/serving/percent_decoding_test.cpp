#include "percent_decoding.h"

#include <gtest/gtest.h>

namespace lumbrasa {
namespace {

struct DecodingCase {
  std::string_view text;
  std::string_view decoded;
};

class PercentDecodingTest : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(PercentDecodingTest, DecodesEscapesAndRepairsUtf8) {
  const DecodingCase& testCase = GetParam();

  const std::string decoded = percentDecode(testCase.text);

  EXPECT_EQ(decoded, testCase.decoded) << "for " << testCase.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PercentDecodingTest,
    ::testing::Values(DecodingCase{"/fonts/Lumbrasa%2DRegular.ttf", "/fonts/Lumbrasa-Regular.ttf"},
                      DecodingCase{"/a%2fb%5Cc", "/a/b\\c"},
                      DecodingCase{"/notes/a,%20%C3%BC.txt", "/notes/a, \xC3\xBC.txt"},
                      // A "%" without two hex digits after it stays.
                      DecodingCase{"100%", "100%"}, DecodingCase{"%4", "%4"},
                      DecodingCase{"%zz%4g", "%zz%4g"}, DecodingCase{"%%41", "%A"},
                      // Each invalid sequence becomes one U+FFFD.
                      DecodingCase{"%FF", "\xEF\xBF\xBD"}, DecodingCase{"%80%80", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                      DecodingCase{"%E2%82.txt", "\xEF\xBF\xBD.txt"},                     // cut short
                      DecodingCase{"%C0%AF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong "/"
                      DecodingCase{"%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
                      DecodingCase{"%F4%90%80%80",
                                   "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
                      DecodingCase{"%F0%9F%98%80", "\xF0\x9F\x98\x80"},
                      DecodingCase{"\xC3\xBC%C3", "\xC3\xBC\xEF\xBF\xBD"}));

}  // namespace
}  // namespace lumbrasa
