# Installs the game the way Debian lays out games and makes a .deb of it with CPack:
#   cmake --build build && (cd build && cpack -G DEB)
# The binary goes to <prefix>/games, its assets to <prefix>/share/games/coinpusher/assets (where the
# game looks for them beside its prefix), plus a desktop entry, icons and AppStream metadata.

set(COINPUSHER_APP_ID org.coinpusher.CoinPusher)
set(COINPUSHER_DATA_DIR share/games/coinpusher)

install(TARGETS coinpusher RUNTIME DESTINATION games)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${COINPUSHER_DATA_DIR}/assets
        PATTERN "*.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${COINPUSHER_APP_ID}.desktop DESTINATION share/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${COINPUSHER_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${COINPUSHER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${COINPUSHER_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/icons/ DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/coinpusher)

set(CPACK_PACKAGE_NAME coinpusher)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Coin Pusher team <team@coinpusher.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "coin-pusher arcade game with real physics")
set(CPACK_PACKAGE_DESCRIPTION
    "Tap above a sliding pusher table to drop coins; pieces pushed over the front edge are won.\n"
    "Around the table sit a slot machine, side games, a lucky-draw screen and a prize screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://coinpusher.example.org/)
# Library dependencies come from the binary itself; the fonts are read from the system's Noto folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
