# The Debian package, made by CPack from the install rules:
#   cpack -G DEB --config build/CPackConfig.cmake     (scripts/package does it all)
# Installed under /usr, the program in /usr/games (ADIVINHA_INSTALL_GAMESDIR). Its dependencies are the
# packages of the libraries the program links, as dpkg-shlibdeps finds them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME adivinha)
set(CPACK_PACKAGE_VENDOR "The Adivinha authors")
set(CPACK_PACKAGE_CONTACT "The Adivinha authors <adivinha@${ADIVINHA_WEB_DOMAIN}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mind-reading number trick with five cards")
set(CPACK_PACKAGE_DESCRIPTION [=[
Think of a number from 1 to 30: five cards, one window after another, each
show the numbers 1 to 30 on two colours. On each card, press the button of the
colour on which the number stands; after the fifth card the last window tells
which number it was. The game's texts are in Brazilian Portuguese.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's section of games is for programs in /usr/games (lintian holds a game
# elsewhere to be an error); a program put in another folder is filed as misc.
if(ADIVINHA_INSTALL_GAMESDIR STREQUAL "games")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
else()
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
endif()
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Neither is linked, so dpkg-shlibdeps cannot see them: Qt's Wayland plugin for a
# desktop without X, and Qt's own texts in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# Without the built-in copy, the designs' font is the system's.
if(NOT ADIVINHA_BUNDLE_FONTS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-extra)
endif()
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# Every file of the package dated by the release unless SOURCE_DATE_EPOCH
# says otherwise, so that two builds of one tree give the same package.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackReleaseDate.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [=[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @ADIVINHA_RELEASE_EPOCH@)
endif()
]=] @ONLY)
include(CPack)
# A source release is made by scripts/release from the committed tree alone;
# CPack's would pack whatever lies in the source folder, builds included, so
# its package_source target is not made.
file(REMOVE ${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake)
