# The Debian package: `cpack -G DEB` in a build folder makes lumietta_<version>_amd64.deb
# from this build's program, laid out as Debian lays out a game: the starter in /usr/games,
# the rest under /usr, the copyright and changelog in /usr/share/doc/lumietta.
lumietta_install_starter(games debian EXCLUDE_FROM_ALL)
install(FILES dist/debian/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/lumietta
  COMPONENT debian EXCLUDE_FROM_ALL)
lumietta_install_gzipped(dist/debian/changelog ${CMAKE_INSTALL_DATAROOTDIR}/doc/lumietta debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumietta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Lumietta developers <lumietta@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "short story-driven maze game with Japanese text")
set(CPACK_PACKAGE_DESCRIPTION "ルミエッタ (Lumietta) is a short, story-driven maze game with Japanese text.
A young man from abroad runs a small company that finds lost things; with a
schoolboy who loves machines he takes five requests, walks five mazes against
the clock, and finally meets the cat-like god of time and space.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The install steps see the final prefix (/usr) and stage under DESTDIR, so the menu entry
# names /usr/games/lumietta rather than the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL game debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lumietta.github.io/")
# The libraries' packages from the program itself; the face and a General MIDI SoundFont by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, timgm6mb-soundfont | fluid-soundfont-gm | sf3-soundfont-gm")
include(CPack)
