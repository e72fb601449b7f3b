# The Windows program, cross-built. Its front end, icons and asset packer come from the Linux build
# folder LUMBRASA_LINUX_BUILD_DIR, so both programs serve the same files; the Brotli decoder and
# GoogleTest are built here from the sources in LUMBRASA_WINDOWS_SOURCES_DIR, and the WebView2 SDK is the
# package restored into LUMBRASA_WEBVIEW2_SDK_DIR.
set(LUMBRASA_LINUX_BUILD_DIR "" CACHE PATH "Linux build folder with the front end, icons and packer")
set(LUMBRASA_WINDOWS_SOURCES_DIR "" CACHE PATH "Unpacked sources of Brotli and GoogleTest")
set(LUMBRASA_WEBVIEW2_SDK_DIR "" CACHE PATH "Restored Microsoft.Web.WebView2 package")
foreach(folder LUMBRASA_LINUX_BUILD_DIR LUMBRASA_WINDOWS_SOURCES_DIR LUMBRASA_WEBVIEW2_SDK_DIR)
  if(NOT IS_DIRECTORY "${${folder}}")
    message(FATAL_ERROR "${folder} must name a folder (./build-windows sets it)")
  endif()
endforeach()

enable_testing()

# Debian's sources, built for Windows.
set(BROTLI_DISABLE_TESTS ON CACHE BOOL "" FORCE)
set(BROTLI_BUNDLED_MODE ON CACHE BOOL "" FORCE)
add_subdirectory("${LUMBRASA_WINDOWS_SOURCES_DIR}/brotli" brotli EXCLUDE_FROM_ALL)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${LUMBRASA_WINDOWS_SOURCES_DIR}/googletest" googletest EXCLUDE_FROM_ALL)
include(GoogleTest)
# A program under Wine starts far slower than a native one: give listing its tests time.
function(gtest_discover_tests target)
  _gtest_discover_tests(${target} ${ARGN} DISCOVERY_TIMEOUT 120)
endfunction()

# What the Linux build makes and both programs share: the front-end output, the icons and the packer.
set(LUMBRASA_OUT_DIR "${LUMBRASA_LINUX_BUILD_DIR}/out")
set(LUMBRASA_FRONTEND_STAMP "${LUMBRASA_OUT_DIR}.stamp")
set(LUMBRASA_ICON_ICO "${LUMBRASA_LINUX_BUILD_DIR}/icons/icon.ico")
set(LUMBRASA_WINDOW_ICON_RGBA "${LUMBRASA_LINUX_BUILD_DIR}/icon-sizes/window-icon-32x32.rgba")
add_custom_target(lumbrasa_linux_outputs
  COMMAND ${CMAKE_COMMAND} --build "${LUMBRASA_LINUX_BUILD_DIR}" --target frontend lumbrasa_icons lumbrasa-pack
  COMMENT "Bringing the Linux build's front end, icons and packer up to date"
  VERBATIM)
add_custom_target(frontend)
add_dependencies(frontend lumbrasa_linux_outputs)
add_custom_target(lumbrasa_icons)
add_dependencies(lumbrasa_icons lumbrasa_linux_outputs)
add_executable(lumbrasa-pack IMPORTED)
set_target_properties(lumbrasa-pack PROPERTIES IMPORTED_LOCATION "${LUMBRASA_LINUX_BUILD_DIR}/host/packer/lumbrasa-pack")

add_subdirectory(host/serving)
add_subdirectory(host/policy)
add_subdirectory(host/store)
add_subdirectory(host/app)
