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

# lumbrasa_render_picture(<svg> <png> <width> <height> <rgb|rgba>) renders a served picture and
# stores it with exactly the given channels, whatever the renderer chose.
function(lumbrasa_render_picture svg png width height channels)
  get_filename_component(name "${png}" NAME)
  set(rendered "${CMAKE_BINARY_DIR}/render/${name}")
  lumbrasa_render_svg("${svg}" "${rendered}" ${width} ${height})
  add_custom_command(
    OUTPUT "${png}"
    COMMAND lumbrasa-iconpack recode "${rendered}" "${png}" ${channels}
    DEPENDS lumbrasa-iconpack "${rendered}"
    COMMENT "Storing ${png} as ${channels}"
    VERBATIM)
endfunction()

lumbrasa_render_picture("${CMAKE_SOURCE_DIR}/assets/background.svg"
  "${LUMBRASA_PUBLIC_DIR}/images/background.png" 2956 1968 rgb)
# The same picture at the size a window up to 1440 x 959 shows it: the page decodes and scales this one
# instead of the full picture, a sixth of its pixels.
lumbrasa_render_picture("${CMAKE_SOURCE_DIR}/assets/background.svg"
  "${LUMBRASA_PUBLIC_DIR}/images/background-1440.png" 1440 959 rgb)
# And at the size the window's default 800 x 600 shows it, one to one: the decoded picture the page keeps
# is then 2.1 MB instead of 5.5.
lumbrasa_render_picture("${CMAKE_SOURCE_DIR}/assets/background.svg"
  "${LUMBRASA_PUBLIC_DIR}/images/background-901.png" 901 600 rgb)
lumbrasa_render_picture("${CMAKE_SOURCE_DIR}/assets/karen_flag.svg"
  "${LUMBRASA_PUBLIC_DIR}/images/karen_flag.png" 1200 698 rgba)
# The flag at the 84 px the home header draws it, and twice that for dense screens: the page picks one of
# these, so the full picture is never decoded (3.3 MB) to show a thumbnail.
lumbrasa_render_picture("${CMAKE_SOURCE_DIR}/assets/karen_flag.svg"
  "${LUMBRASA_PUBLIC_DIR}/images/karen_flag-84.png" 84 49 rgba)
lumbrasa_render_picture("${CMAKE_SOURCE_DIR}/assets/karen_flag.svg"
  "${LUMBRASA_PUBLIC_DIR}/images/karen_flag-168.png" 168 98 rgba)
list(APPEND LUMBRASA_PUBLIC_FILES
  "${LUMBRASA_PUBLIC_DIR}/images/background.png"
  "${LUMBRASA_PUBLIC_DIR}/images/background-1440.png"
  "${LUMBRASA_PUBLIC_DIR}/images/background-901.png"
  "${LUMBRASA_PUBLIC_DIR}/images/karen_flag.png"
  "${LUMBRASA_PUBLIC_DIR}/images/karen_flag-84.png"
  "${LUMBRASA_PUBLIC_DIR}/images/karen_flag-168.png")
