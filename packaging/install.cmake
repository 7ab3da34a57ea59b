# What `cmake --install` puts where, and the Debian package CPack makes of it. The discs come
# from the build tree (discbuild BUILD/play, or the `discs` target) and must be there first.
include(GNUInstallDirs)

set(TARNEK_APP_ID org.tarnek.tarnek)
set(TARNEK_PLAY_DIR ${CMAKE_BINARY_DIR}/play)
set(TARNEK_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tarnek)

add_custom_target(discs
  COMMAND discbuild ${TARNEK_PLAY_DIR}
  DEPENDS discbuild tarnek
  COMMENT "Building the discs and the game folder in ${TARNEK_PLAY_DIR}"
  USES_TERMINAL)

set(TARNEK_ICON_DIR ${CMAKE_BINARY_DIR}/icon-theme)
add_custom_command(OUTPUT ${TARNEK_ICON_DIR}/256x256/apps/tarnek.png
  COMMAND icons ${TARNEK_ICON_DIR}
  DEPENDS icons
  COMMENT "Drawing the icons")
add_custom_target(icon_files ALL DEPENDS ${TARNEK_ICON_DIR}/256x256/apps/tarnek.png)

install(TARGETS tarnek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "
  if(NOT EXISTS \"${TARNEK_PLAY_DIR}/discs/disc1\" OR NOT EXISTS \"${TARNEK_PLAY_DIR}/game/machine.cfg\")
    message(FATAL_ERROR \"No built discs in ${TARNEK_PLAY_DIR}: run `cmake --build ${CMAKE_BINARY_DIR} --target discs` first\")
  endif()")
install(DIRECTORY ${TARNEK_PLAY_DIR}/discs DESTINATION ${TARNEK_DATA_DIR})
# The update disc with its installer; tarnek-update starts it there (it installs from the
# folder it is in).
install(DIRECTORY ${TARNEK_PLAY_DIR}/update-disc DESTINATION ${TARNEK_DATA_DIR}
        USE_SOURCE_PERMISSIONS)
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../${TARNEK_DATA_DIR}/update-disc/UPDATE.EXE \"\${bin}/tarnek-update\" SYMBOLIC)")
# The game folder every player's own is set up from (the DOS program itself stays out).
install(DIRECTORY ${TARNEK_PLAY_DIR}/game DESTINATION ${TARNEK_DATA_DIR}
        PATTERN TARNEK.EXE EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${TARNEK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${TARNEK_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${TARNEK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TARNEK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TARNEK_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tarnek.6 ${CMAKE_SOURCE_DIR}/packaging/tarnek-update.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tarnek developers <tarnek@tarnek.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "golf game of the nineties on a stand-in PC")
set(CPACK_PACKAGE_DESCRIPTION
    "An 18-hole course and a driving range as pre-rendered pictures, 3-D ball flight, computer golfers and a dozen game formats, as a DOS program had them, running in an SDL2 window or headless. Licence: GPL-3.0-or-later.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tarnek.org)
# The runtime libraries (SDL2, libpng and the C++ library) from the programs themselves.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_THREADS 0)
include(CPack)
