# Builds the front end into out/ of the build folder, the folder the asset store is made from. Each build
# folder has its own, so builds with different dictionaries never pack each other's files.
find_program(NPM npm REQUIRED)

file(GLOB_RECURSE LUMBRASA_UI_SOURCES CONFIGURE_DEPENDS
     "${CMAKE_SOURCE_DIR}/ui/*.ts" "${CMAKE_SOURCE_DIR}/ui/*.tsx"
     "${CMAKE_SOURCE_DIR}/ui/*.css" "${CMAKE_SOURCE_DIR}/ui/*.html"
     "${CMAKE_SOURCE_DIR}/ui/*.svg" "${CMAKE_SOURCE_DIR}/scripts/*.ts")
list(FILTER LUMBRASA_UI_SOURCES EXCLUDE REGEX "\\.test\\.tsx?$")

# Not a cache entry: a cache written by an older checkout would keep pointing into the source tree.
unset(LUMBRASA_OUT_DIR CACHE)
set(LUMBRASA_OUT_DIR "${CMAKE_BINARY_DIR}/out")
# Named after the output folder, so a build folder whose output folder moves builds the front end again.
set(LUMBRASA_FRONTEND_STAMP "${LUMBRASA_OUT_DIR}.stamp")

add_custom_command(
  OUTPUT "${LUMBRASA_FRONTEND_STAMP}"
  COMMAND ${CMAKE_COMMAND} -E env
          "LUMBRASA_PUBLIC_DIR=${LUMBRASA_PUBLIC_DIR}" "LUMBRASA_FONT_DIR=${LUMBRASA_FONT_DIR}"
          "LUMBRASA_OUT_DIR=${LUMBRASA_OUT_DIR}"
          "${NPM}" run --silent build
  COMMAND ${CMAKE_COMMAND} -E touch "${LUMBRASA_FRONTEND_STAMP}"
  DEPENDS ${LUMBRASA_UI_SOURCES} ${LUMBRASA_PUBLIC_FILES}
          "${CMAKE_SOURCE_DIR}/package.json" "${CMAKE_SOURCE_DIR}/vite.config.ts"
  WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
  COMMENT "Building the front end into ${LUMBRASA_OUT_DIR}"
  VERBATIM)
add_custom_target(frontend DEPENDS "${LUMBRASA_FRONTEND_STAMP}")
