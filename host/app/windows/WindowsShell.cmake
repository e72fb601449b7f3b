# The Win32/WebView2 window shell and lumbrasa.exe; included from host/app when building for Windows.
set(webview2_include "${LUMBRASA_WEBVIEW2_SDK_DIR}/build/native/include")
set(webview2_loader "${LUMBRASA_WEBVIEW2_SDK_DIR}/build/native/x64/WebView2Loader.dll")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

add_library(lumbrasa_windows_shell STATIC
  windows/com.cpp windows/missing_runtime_dialog.cpp windows/text.cpp windows/webview2_loader.cpp
  windows/webview_setup.cpp windows/webview_start.cpp windows/windows_window_shell.cpp)
# The SDK header asks for "EventToken.h", which MinGW-w64 spells in lower case.
target_include_directories(lumbrasa_windows_shell SYSTEM PUBLIC "${webview2_include}"
                                                                "${CMAKE_CURRENT_SOURCE_DIR}/windows/compat")
target_include_directories(lumbrasa_windows_shell PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/windows")
target_compile_definitions(lumbrasa_windows_shell PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                                                         _WIN32_WINNT=0x0A00)
target_compile_options(lumbrasa_windows_shell PRIVATE -Wall -Wextra -Wpedantic)
target_link_libraries(lumbrasa_windows_shell PUBLIC lumbrasa_app_context lumbrasa_startup
  PRIVATE lumbrasa_serving lumbrasa_policy comctl32 comdlg32 shlwapi shell32 ole32 uuid)

# GUI subsystem, 1 MiB of main-thread stack, and the resources (icon, version, manifest).
add_executable(lumbrasa WIN32 main.cpp run.cpp)
add_dependencies(lumbrasa lumbrasa_windows_resources)
target_compile_options(lumbrasa PRIVATE -Wall -Wextra -Wpedantic)
target_link_options(lumbrasa PRIVATE "-Wl,--stack,1048576")
target_link_libraries(lumbrasa PRIVATE lumbrasa_windows_shell "${resources_object}")
set_target_properties(lumbrasa PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
# The SDK's loader finds the WebView2 runtime; it lies beside the program.
add_custom_command(TARGET lumbrasa POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${webview2_loader}" "${CMAKE_BINARY_DIR}/WebView2Loader.dll"
  VERBATIM)

# The shell's own logic against fakes of the SDK's interfaces. Their stubs are generated from the real
# header, so a fake that does not match it does not compile.
set(not_implemented "${CMAKE_CURRENT_BINARY_DIR}/generated/not_implemented.h")
add_custom_command(
  OUTPUT "${not_implemented}"
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/windows/testing/not_implemented.py"
          "${webview2_include}/WebView2.h" "${not_implemented}"
          ICoreWebView2_4 ICoreWebView2Settings ICoreWebView2Environment ICoreWebView2WebResourceRequest
          ICoreWebView2WebResourceResponse ICoreWebView2WebResourceRequestedEventArgs
          ICoreWebView2NavigationStartingEventArgs ICoreWebView2NewWindowRequestedEventArgs
          ICoreWebView2DownloadStartingEventArgs ICoreWebView2DownloadOperation ICoreWebView2Deferral
          ICoreWebView2Controller
  DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/windows/testing/not_implemented.py" "${webview2_include}/WebView2.h"
  COMMENT "Generating stubs of the WebView2 interfaces"
  VERBATIM)
set(serving_dir "${CMAKE_SOURCE_DIR}/host/serving")
file(GLOB_RECURSE fixture_site_files CONFIGURE_DEPENDS "${serving_dir}/testdata/site/*")
add_executable(lumbrasa_windows_shell_tests windows/webview_setup_test.cpp windows/webview_start_test.cpp
  "${serving_dir}/fixture_store.cpp" "${not_implemented}")
lumbrasa_add_asset_store(lumbrasa_windows_shell_tests fixture_site "${serving_dir}/testdata/site"
  DEPENDS ${fixture_site_files})
target_include_directories(lumbrasa_windows_shell_tests PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/generated"
                                                                "${serving_dir}")
target_compile_definitions(lumbrasa_windows_shell_tests PRIVATE LUMBRASA_FIXTURE_SITE_DIR="${serving_dir}/testdata/site")
target_compile_options(lumbrasa_windows_shell_tests PRIVATE -Wall -Wextra)
target_link_libraries(lumbrasa_windows_shell_tests PRIVATE lumbrasa_windows_shell lumbrasa_serving GTest::gtest_main
                                                           GTest::gmock)
gtest_discover_tests(lumbrasa_windows_shell_tests TEST_PREFIX "app.windows_shell.")

# The real program under Wine, which has no WebView2 runtime: the missing-runtime dialog.
add_executable(lumbrasa-window-list windows/testing/window_list.cpp windows/text.cpp)
target_include_directories(lumbrasa-window-list PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/windows")
target_compile_definitions(lumbrasa-window-list PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
add_test(NAME app.windows.missing_runtime_dialog
  COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/windows/testing/missing_runtime_test.sh" "$<TARGET_FILE:lumbrasa>"
          "$<TARGET_FILE:lumbrasa-window-list>" "${CMAKE_BINARY_DIR}/screenshots")
set_tests_properties(app.windows.missing_runtime_dialog PROPERTIES RUN_SERIAL TRUE TIMEOUT 180)

# The installer and the portable zip, made from the same files: the program, the loader and the font's
# licence.
set(LUMBRASA_FONT_LICENSE "/usr/share/doc/fonts-sil-padauk/copyright" CACHE FILEPATH "Licence text of the Karen font")
find_program(MAKENSIS makensis REQUIRED)
set(package_files "${CMAKE_BINARY_DIR}/package/lumbrasa")
set(installer "${CMAKE_BINARY_DIR}/lumbrasa-${PROJECT_VERSION}-setup.exe")
set(portable "${CMAKE_BINARY_DIR}/lumbrasa-${PROJECT_VERSION}-portable.zip")
add_custom_command(
  OUTPUT "${installer}" "${portable}"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${package_files}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${package_files}"
  COMMAND ${CMAKE_COMMAND} -E copy "$<TARGET_FILE:lumbrasa>" "${webview2_loader}" "${package_files}"
  COMMAND ${CMAKE_COMMAND} -E copy "${LUMBRASA_FONT_LICENSE}" "${package_files}/OFL.txt"
  COMMAND "${MAKENSIS}" -V2 "-DVERSION=${PROJECT_VERSION}" "-DFILES=${package_files}" "-DOUTFILE=${installer}"
          "-DICON=${LUMBRASA_ICON_ICO}"
          "${CMAKE_CURRENT_SOURCE_DIR}/windows/installer.nsi"
  # Wine runs a file as a program only when it may be executed.
  COMMAND chmod 755 "${installer}"
  COMMAND ${CMAKE_COMMAND} -E rm -f "${portable}"
  COMMAND ${CMAKE_COMMAND} -E chdir "${CMAKE_BINARY_DIR}/package" ${CMAKE_COMMAND} -E tar cf "${portable}" --format=zip lumbrasa
  DEPENDS lumbrasa "${CMAKE_CURRENT_SOURCE_DIR}/windows/installer.nsi" "${LUMBRASA_FONT_LICENSE}" "${LUMBRASA_ICON_ICO}"
  COMMENT "Packing the installer and the portable zip"
  VERBATIM)
add_custom_target(lumbrasa_packages ALL DEPENDS "${installer}" "${portable}")
add_test(NAME app.windows.installer
  COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/windows/testing/installer_test.sh" "${installer}" "${PROJECT_VERSION}")
set_tests_properties(app.windows.installer PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
