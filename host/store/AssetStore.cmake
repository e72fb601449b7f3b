# lumbrasa_add_asset_store(<target> <store-name> <dir> [DEPENDS <file>...])
#
# Packs every file below <dir> into <target> as the store lumbrasa::<store-name>::store(), declared
# in the generated header "<store-name>.h". The store is packed again when a DEPENDS file or the
# packer changes; generated files whose content stays the same keep their time stamps, so an
# unchanged store compiles nothing.
include_guard(GLOBAL)

find_program(GPERF gperf REQUIRED)

function(lumbrasa_add_asset_store target store_name dir)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "DEPENDS")
  set(generated "${CMAKE_CURRENT_BINARY_DIR}/${store_name}")
  set(stem "${generated}/${store_name}")

  add_custom_command(
    OUTPUT "${stem}.stamp"
    BYPRODUCTS "${stem}.blob" "${stem}.S" "${stem}.gperf" "${stem}.h"
    COMMAND lumbrasa-pack "${dir}" "${generated}" "${store_name}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stem}.stamp"
    DEPENDS lumbrasa-pack ${arg_DEPENDS}
    COMMENT "Packing ${dir} into the asset store ${store_name}"
    VERBATIM)
  # gperf writes a new file every time, so its output is copied only when it differs.
  add_custom_command(
    OUTPUT "${stem}.gperf.stamp"
    BYPRODUCTS "${stem}.cpp"
    COMMAND "${GPERF}" "--output-file=${stem}.cpp.new" "${stem}.gperf"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${stem}.cpp.new" "${stem}.cpp"
    COMMAND ${CMAKE_COMMAND} -E touch "${stem}.gperf.stamp"
    DEPENDS "${stem}.stamp"
    COMMENT "Hashing the keys of the asset store ${store_name}"
    VERBATIM)

  target_sources(${target} PRIVATE "${stem}.cpp" "${stem}.S" "${stem}.gperf.stamp")
  # The assembler does not see .incbin as a dependency.
  set_source_files_properties("${stem}.S" PROPERTIES OBJECT_DEPENDS "${stem}.blob")
  # gperf leaves unused parameters and partly filled empty slots.
  set_source_files_properties("${stem}.cpp" PROPERTIES
    COMPILE_OPTIONS "-Wno-unused-parameter;-Wno-missing-field-initializers")
  target_include_directories(${target} PRIVATE "${generated}")
  target_link_libraries(${target} PUBLIC lumbrasa_packed_store)
endfunction()
