# Files the front end serves under fixed names: the font, the pictures, the dictionary.
set(LUMBRASA_PUBLIC_DIR "${CMAKE_BINARY_DIR}/public")
set(LUMBRASA_FONT_DIR "${CMAKE_BINARY_DIR}/font")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(LUMBRASA_PUBLIC_FILES
    "${LUMBRASA_PUBLIC_DIR}/englishtopwo.json"
    "${LUMBRASA_PUBLIC_DIR}/fonts/Lumbrasa-Regular.ttf"
    "${LUMBRASA_FONT_DIR}/Lumbrasa-Regular.ttf")

add_custom_command(
  OUTPUT "${LUMBRASA_PUBLIC_DIR}/englishtopwo.json"
  COMMAND ${CMAKE_COMMAND} -E copy "${LUMBRASA_DICTIONARY}" "${LUMBRASA_PUBLIC_DIR}/englishtopwo.json"
  DEPENDS "${LUMBRASA_DICTIONARY}"
  COMMENT "Copying the dictionary")

add_custom_command(
  OUTPUT "${LUMBRASA_PUBLIC_DIR}/fonts/Lumbrasa-Regular.ttf" "${LUMBRASA_FONT_DIR}/Lumbrasa-Regular.ttf"
  COMMAND ${CMAKE_COMMAND} -E copy "${LUMBRASA_FONT_SOURCE}" "${LUMBRASA_PUBLIC_DIR}/fonts/Lumbrasa-Regular.ttf"
  COMMAND ${CMAKE_COMMAND} -E copy "${LUMBRASA_FONT_SOURCE}" "${LUMBRASA_FONT_DIR}/Lumbrasa-Regular.ttf"
  DEPENDS "${LUMBRASA_FONT_SOURCE}"
  COMMENT "Copying the Karen font")

# lumbrasa_render_svg(<svg> <png> <width> <height>) renders one picture of ours.
function(lumbrasa_render_svg svg png width height)
  get_filename_component(out_dir "${png}" DIRECTORY)
  add_custom_command(
    OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
    COMMAND "${RSVG_CONVERT}" -w ${width} -h ${height} -o "${png}" "${svg}"
    DEPENDS "${svg}"
    COMMENT "Rendering ${png}")
endfunction()

# The page background is stored without an alpha channel: rendered first, then reduced to RGB.
set(background_rgba "${CMAKE_BINARY_DIR}/render/background-rgba.png")
lumbrasa_render_svg("${CMAKE_SOURCE_DIR}/assets/background.svg" "${background_rgba}" 2956 1968)
add_custom_command(
  OUTPUT "${LUMBRASA_PUBLIC_DIR}/images/background.png"
  COMMAND lumbrasa-iconpack opaque-rgb "${background_rgba}" "${LUMBRASA_PUBLIC_DIR}/images/background.png"
  DEPENDS lumbrasa-iconpack "${background_rgba}"
  COMMENT "Storing the page background as RGB"
  VERBATIM)
lumbrasa_render_svg("${CMAKE_SOURCE_DIR}/assets/karen_flag.svg"
  "${LUMBRASA_PUBLIC_DIR}/images/karen_flag.png" 1200 698)
list(APPEND LUMBRASA_PUBLIC_FILES
  "${LUMBRASA_PUBLIC_DIR}/images/background.png"
  "${LUMBRASA_PUBLIC_DIR}/images/karen_flag.png")
