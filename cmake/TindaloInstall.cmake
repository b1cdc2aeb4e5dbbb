# What `cmake --install build/<preset> --prefix P` puts where: the program in P/bin, its packaged
# resources in P/share/tindalo (the program finds them relative to itself), the desktop entry,
# the icons, the AppStream metainfo, and the licences of the font and of every library linked,
# named by assets/Credits/credits.json, in P/share/doc/tindalo.
include(GNUInstallDirs)
set(tindalo_app_id io.tindalo.Tindalo)

install(TARGETS tindalo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TINDALO_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tindalo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${tindalo_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${tindalo_app_id}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${tindalo_app_id}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${tindalo_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The sprite generator draws the icons beside the web build's.
foreach(size 48 64 128 256 512)
  install(FILES ${CMAKE_BINARY_DIR}/web-icons/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${tindalo_app_id}.png)
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Each credited package's copyright file carries its licence; the desktop build's go along.
tindalo_credited_packages(desktop credited_packages)
foreach(package ${credited_packages})
  set(copyright /usr/share/doc/${package}/copyright)
  if(NOT EXISTS ${copyright})
    message(FATAL_ERROR "${copyright} is missing: install the Debian package ${package}")
  endif()
  install(FILES ${copyright} DESTINATION ${CMAKE_INSTALL_DOCDIR}/licenses RENAME ${package}.txt)
endforeach()
