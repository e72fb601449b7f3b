# Installs the program with its desktop entry, icons and the Karen font's licence, and packs all of it
# as a Debian package (cpack -G DEB).
include(GNUInstallDirs)

set(LUMBRASA_APP_ID "org.lumbrasa.typingtutor")

install(TARGETS lumbrasa RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${CMAKE_SOURCE_DIR}/host/app/linux/${LUMBRASA_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(icon "32x32.png:32x32" "128x128.png:128x128" "128x128@2x.png:256x256")
  string(REPLACE ":" ";" icon "${icon}")
  list(GET icon 0 file)
  list(GET icon 1 size)
  install(FILES "${LUMBRASA_BUNDLE_ICONS_DIR}/${file}"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps" RENAME "${LUMBRASA_APP_ID}.png")
endforeach()
# The font is SIL Padauk under the SIL Open Font License, whose text travels with it.
install(FILES "${LUMBRASA_FONT_LICENSE}" DESTINATION "${CMAKE_INSTALL_DOCDIR}" RENAME OFL.txt)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumbrasa)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR lumbrasa)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lumbrasa West Pwo Karen Typing Tutor")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lumbrasa maintainers <maintainers@lumbrasa.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# WebKit renders through EGL even without a GPU, and Mesa's DRI drivers are only a recommendation of
# the WebKit package, so they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libwebkit2gtk-4.1-0, libgtk-3-0, libbrotli1, libgl1-mesa-dri, fonts-noto-color-emoji")
include(CPack)
