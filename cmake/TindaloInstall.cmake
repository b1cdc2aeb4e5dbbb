# What `cmake --install build/<preset> --prefix P` puts where: the program in P/bin, its packaged
# resources in P/share/tindalo (the program finds them relative to itself), the desktop entry,
# the icons, the AppStream metainfo, the manual page, the game's own LICENSE and the licences of
# the fonts and of every library linked, named by assets/Credits/credits.json, in P/share/doc/tindalo.
include(GNUInstallDirs)
set(tindalo_app_id io.tindalo.Tindalo)
# The date of this version's release: the metainfo's and the manual page's (no build time in either).
set(TINDALO_RELEASE_DATE 2026-12-30)

install(TARGETS tindalo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TINDALO_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tindalo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${tindalo_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${tindalo_app_id}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${tindalo_app_id}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${tindalo_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The sprite generator draws the icons beside the web build's; the scalable one is drawn by hand.
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_BINARY_DIR}/web-icons/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${tindalo_app_id}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${tindalo_app_id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page, written from the program's own --help.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(tindalo_man ${CMAKE_BINARY_DIR}/packaging/tindalo.6)
add_custom_command(OUTPUT ${tindalo_man}
                   COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/packaging/make_man.py $<TARGET_FILE:tindalo>
                           ${TINDALO_RELEASE_DATE} ${tindalo_man}
                   DEPENDS tindalo ${CMAKE_SOURCE_DIR}/packaging/make_man.py
                   COMMENT "Writing the manual page tindalo(6)" VERBATIM)
add_custom_target(tindalo_man ALL DEPENDS ${tindalo_man})
install(FILES ${tindalo_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Each credited package's licence text goes along, named by the package.
tindalo_credited_packages(desktop credited_packages)
foreach(package ${credited_packages})
  tindalo_licence_file(${package} licence)
  install(FILES ${licence} DESTINATION ${CMAKE_INSTALL_DOCDIR}/licenses RENAME ${package}.txt)
endforeach()
