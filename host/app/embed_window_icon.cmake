# cmake -DINPUT=<raw rgba> -DOUTPUT=<cpp> -P embed_window_icon.cmake
# Turns the raw 32 x 32 RGBA window icon into the array that window_icon.h declares.
file(SIZE "${INPUT}" size)
if(NOT size EQUAL 4096)
  message(FATAL_ERROR "${INPUT} holds ${size} bytes; a 32 x 32 RGBA icon holds 4096")
endif()
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}.
#include \"window_icon.h\"

namespace lumbrasa {

const std::array<std::uint8_t, windowIconByteCount> windowIconRgba = {
    ${bytes}
};

}  // namespace lumbrasa
")
