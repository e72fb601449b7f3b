# The app icon in every form the host needs, rendered from assets/icon.svg at build time.
# Targets that use these files add a dependency on lumbrasa_icons, since the files are made here.
set(LUMBRASA_BUNDLE_ICONS_DIR "${CMAKE_BINARY_DIR}/icons")
set(LUMBRASA_ICON_ICO "${LUMBRASA_BUNDLE_ICONS_DIR}/icon.ico")
set(LUMBRASA_ICON_ICNS "${LUMBRASA_BUNDLE_ICONS_DIR}/icon.icns")
set(LUMBRASA_ICON_SIZES_DIR "${CMAKE_BINARY_DIR}/icon-sizes")
set(LUMBRASA_WINDOW_ICON_RGBA "${LUMBRASA_ICON_SIZES_DIR}/window-icon-32x32.rgba")

set(icon_svg "${CMAKE_SOURCE_DIR}/assets/icon.svg")
set(icon_32 "${LUMBRASA_BUNDLE_ICONS_DIR}/32x32.png")
set(icon_128 "${LUMBRASA_BUNDLE_ICONS_DIR}/128x128.png")
set(icon_256 "${LUMBRASA_BUNDLE_ICONS_DIR}/128x128@2x.png")
lumbrasa_render_svg("${icon_svg}" "${icon_32}" 32 32)
lumbrasa_render_svg("${icon_svg}" "${icon_128}" 128 128)
lumbrasa_render_svg("${icon_svg}" "${icon_256}" 256 256)
foreach(side 16 24 48 64)
  set(icon_${side} "${LUMBRASA_ICON_SIZES_DIR}/${side}x${side}.png")
  lumbrasa_render_svg("${icon_svg}" "${icon_${side}}" ${side} ${side})
endforeach()

# Windows shows the first image of the group in the window corner, so 32 x 32 leads.
set(ico_images "${icon_32}" "${icon_16}" "${icon_24}" "${icon_48}" "${icon_64}" "${icon_256}")
add_custom_command(
  OUTPUT "${LUMBRASA_ICON_ICO}"
  COMMAND lumbrasa-iconpack ico "${LUMBRASA_ICON_ICO}" ${ico_images}
  DEPENDS lumbrasa-iconpack ${ico_images}
  COMMENT "Packing ${LUMBRASA_ICON_ICO}"
  VERBATIM)

add_custom_command(
  OUTPUT "${LUMBRASA_ICON_ICNS}"
  COMMAND lumbrasa-iconpack icns "${LUMBRASA_ICON_ICNS}"
          "icp4=${icon_16}" "icp5=${icon_32}" "ic11=${icon_32}" "ic12=${icon_64}"
          "ic07=${icon_128}" "ic13=${icon_256}" "ic08=${icon_256}"
  DEPENDS lumbrasa-iconpack "${icon_16}" "${icon_32}" "${icon_64}" "${icon_128}" "${icon_256}"
  COMMENT "Packing ${LUMBRASA_ICON_ICNS}"
  VERBATIM)

add_custom_command(
  OUTPUT "${LUMBRASA_WINDOW_ICON_RGBA}"
  COMMAND lumbrasa-iconpack rgba "${icon_32}" "${LUMBRASA_WINDOW_ICON_RGBA}" 32 32
  DEPENDS lumbrasa-iconpack "${icon_32}"
  COMMENT "Extracting the window icon pixels"
  VERBATIM)

add_custom_target(lumbrasa_icons DEPENDS
  "${icon_32}" "${icon_128}" "${icon_256}" "${LUMBRASA_ICON_ICO}" "${LUMBRASA_ICON_ICNS}"
  "${LUMBRASA_WINDOW_ICON_RGBA}")
