# Installing (cmake --install, any prefix) and the Debian package (CPack).
#
# An installed program finds its data folder at a fixed place relative to its
# executable; the default filter file there tells it that it is installed, so
# that it keeps its work folder per user instead of beside the executable.
include(GNUInstallDirs)
set(VELLUMIR_APP_ID org.example.vellumir)
set(VELLUMIR_DATA_DIR ${CMAKE_INSTALL_DATADIR}/vellumir)
file(RELATIVE_PATH installed_data_from_executable
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${VELLUMIR_DATA_DIR})
set_source_files_properties(src/app/UserWorkFolder.cpp PROPERTIES COMPILE_DEFINITIONS
  "VELLUMIR_INSTALLED_DATA=\"${installed_data_from_executable}/\";VELLUMIR_SYSTEM_NKF=\"${NKF_EXECUTABLE}\"")

set(install_files ${CMAKE_SOURCE_DIR}/install)
configure_file(${install_files}/${VELLUMIR_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${VELLUMIR_APP_ID}.metainfo.xml @ONLY)
configure_file(${install_files}/vellumir.1.in ${CMAKE_BINARY_DIR}/vellumir.1 @ONLY)
# The manual page in Japanese, for a Japanese locale: man(1) looks in ja/.
configure_file(${install_files}/vellumir.ja.1.in ${CMAKE_BINARY_DIR}/ja/vellumir.1 @ONLY)

install(TARGETS Vellumir RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES src/res/ATSFilterDef.txt DESTINATION ${VELLUMIR_DATA_DIR})
install(FILES ${install_files}/${VELLUMIR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${VELLUMIR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${install_files}/${VELLUMIR_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${VELLUMIR_APP_ID}.xml)
install(DIRECTORY ${install_files}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_BINARY_DIR}/vellumir.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/ja/vellumir.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)

# The Debian package: scripts/package builds it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellumir)
set(CPACK_PACKAGE_VENDOR Orvandel)
if(VELLUMIR_CONTACT_ADDRESS)
  set(CPACK_PACKAGE_CONTACT "Orvandel <${VELLUMIR_CONTACT_ADDRESS}>")
else()
  set(CPACK_PACKAGE_CONTACT Orvandel)
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Viewer for gamma-ray spectra of the ATOMTEX AT1320A")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELLUMIR_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libc6, libstdc++6, nkf, fonts-ipafont-gothic, qt6-translations-l10n")
include(CPack)
