# Installing the game the way desktop games install: the two programs, the desktop entry, the
# icon and the AppStream data under the usual GNU folders; `cpack -G DEB` turns it into a .deb.
include(GNUInstallDirs)

set(KAVELRIJ_APP_ID nl.kavelrij.Kavelrij)
# The one place that names who answers for the package: the .deb's Maintainer field, the
# changelog and the copyright file take it from here.
set(KAVELRIJ_MAINTAINER "Kavelrij developers <ontwikkelaars@kavelrij.nl>" CACHE STRING
  "Name and address of the package's maintainer")
option(KAVELRIJ_DEBUGINFO "Keep the programs' symbols in a separate -dbgsym package" OFF)
# Where the programs go. Debian keeps games in /usr/games (scripts/package.sh sets "games");
# a plain `cmake --install` puts them in bin/.
set(KAVELRIJ_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
  "Folder under the prefix for the programs (bin, or games for Debian's layout)")

# An installed game keeps its own files in the user's data folder; a game started from this
# build keeps them in the folder it was started from. The build folder tells the two apart.
target_compile_definitions(kavelrij PRIVATE
  KAVELRIJ_BUILD_DIR="${CMAKE_BINARY_DIR}"
  KAVELRIJ_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/kavelrij")

install(TARGETS kavelrij RUNTIME DESTINATION ${KAVELRIJ_INSTALL_BINDIR})
# The audio module, loaded by the game at its first sound, in a folder of the package's own.
set(KAVELRIJ_AUDIO_DIR "${CMAKE_INSTALL_LIBDIR}/kavelrij")
install(TARGETS kavelrij-audio LIBRARY DESTINATION ${KAVELRIJ_AUDIO_DIR})
target_compile_definitions(kavelrij_ui PRIVATE
  KAVELRIJ_AUDIO_DIR="${CMAKE_INSTALL_FULL_LIBDIR}/kavelrij")
# The network module, loaded at the first use of network play, in the same folder.
install(TARGETS kavelrij-net LIBRARY DESTINATION ${KAVELRIJ_AUDIO_DIR})
target_compile_definitions(kavelrij_netlader PRIVATE
  KAVELRIJ_NET_DIR="${CMAKE_INSTALL_FULL_LIBDIR}/kavelrij")
if(TARGET kavelrij-sim)
  install(TARGETS kavelrij-sim RUNTIME DESTINATION ${KAVELRIJ_INSTALL_BINDIR})
endif()
install(TARGETS kavelrij-server RUNTIME DESTINATION ${KAVELRIJ_INSTALL_BINDIR})
install(FILES packaging/${KAVELRIJ_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${KAVELRIJ_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/${KAVELRIJ_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/screenshots/kavelrij.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/kavelrij/screenshots)

# Manual pages, documentation, copyright and changelog, compressed the way Debian keeps them
# (gzip -9n: no name or time stamp, so the package is the same from build to build).
set(KAVELRIJ_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/kavelrij)
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
set(kavelrij_gz)
foreach(bron packaging/man/kavelrij.6 packaging/man/kavelrij-sim.6 packaging/man/kavelrij-server.6 README.md
             ${CMAKE_BINARY_DIR}/packaging/changelog)
  get_filename_component(naam ${bron} NAME)
  if(NOT IS_ABSOLUTE ${bron})
    set(bron ${CMAKE_CURRENT_SOURCE_DIR}/${bron})
  endif()
  set(doel ${CMAKE_BINARY_DIR}/packaging/${naam}.gz)
  add_custom_command(OUTPUT ${doel}
    COMMAND ${GZIP_PROGRAM} -9n -c ${bron} > ${doel}
    DEPENDS ${bron} VERBATIM)
  list(APPEND kavelrij_gz ${doel})
endforeach()
add_custom_target(kavelrij_docs ALL DEPENDS ${kavelrij_gz})
install(FILES ${CMAKE_BINARY_DIR}/packaging/kavelrij.6.gz ${CMAKE_BINARY_DIR}/packaging/kavelrij-sim.6.gz
  ${CMAKE_BINARY_DIR}/packaging/kavelrij-server.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/README.md.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${KAVELRIJ_DOCDIR})
install(FILES packaging/copyright DESTINATION ${KAVELRIJ_DOCDIR})

set(CPACK_PACKAGE_NAME kavelrij)
set(CPACK_PACKAGE_VENDOR "Kavelrij")
set(CPACK_PACKAGE_CONTACT "${KAVELRIJ_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KAVELRIJ_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "property trading board game for two to six players")
# Debian's description lines stay under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "Kavelrij is a board game about streets and money for two to six players\n\
at one computer, each seat a person or a computer player. Buy streets,\n\
collect rent, build houses and hotels, mortgage, trade and sell. Dutch and\n\
English, four built-in boards and boards of your own, saved games,\n\
statistics and sounds. Also contains kavelrij-sim, which plays\n\
computer-only games without a screen.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kavelrij.nl/")
# Stripped programs in the package. With KAVELRIJ_DEBUGINFO (and -g in the build) CPack strips
# them itself and keeps the symbols in a separate kavelrij-dbgsym package; stripping them first
# would leave it nothing to keep.
if(KAVELRIJ_DEBUGINFO)
  set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
else()
  set(CPACK_STRIP_FILES ON)
endif()
# The libraries come from the programs themselves (among them libmpg123 for a player's own MP3
# sounds and the sound server's client that Qt Multimedia plays through); the platform plugins
# are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
