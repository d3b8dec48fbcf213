# Installing the game the way desktop games install: the two programs, the desktop entry, the
# icon and the AppStream data under the usual GNU folders; `cpack -G DEB` turns it into a .deb.
include(GNUInstallDirs)

set(KAVELRIJ_APP_ID nl.kavelrij.Kavelrij)

# An installed game keeps its own files in the user's data folder; a game started from this
# build keeps them in the folder it was started from. The build folder tells the two apart.
target_compile_definitions(kavelrij PRIVATE
  KAVELRIJ_BUILD_DIR="${CMAKE_BINARY_DIR}"
  KAVELRIJ_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/kavelrij")

install(TARGETS kavelrij RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET kavelrij-sim)
  install(TARGETS kavelrij-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES packaging/${KAVELRIJ_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${KAVELRIJ_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/${KAVELRIJ_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME kavelrij)
set(CPACK_PACKAGE_VENDOR "Kavelrij")
set(CPACK_PACKAGE_CONTACT "Kavelrij developers <kavelrij@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "property trading board game for two to six players")
set(CPACK_PACKAGE_DESCRIPTION
  "Kavelrij is a board game about streets and money for two to six players at one\n\
computer, each seat a person or a computer player. Buy streets, collect rent, build\n\
houses and hotels, mortgage, trade and sell. Dutch and English, four built-in boards\n\
and boards of your own, saved games, statistics and sounds. Also contains\n\
kavelrij-sim, which plays computer-only games without a screen.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the programs themselves; the sound back end and the platform
# plugins are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
