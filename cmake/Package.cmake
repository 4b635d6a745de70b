# The Debian packages: `cpack -G DEB` in the build folder, after the set-up has made the
# dictionary data. orlimond holds the programs and the game, its library dependencies from
# dpkg-shlibdeps (the fonts the game draws its text with are named here); orlimond-data the
# dictionary's thousands of files, for every architecture, which shlibdeps need not look at.
set(CPACK_PACKAGE_NAME orlimond)
set(CPACK_PACKAGE_VENDOR "The Orlimond developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ORLIMOND_PACKAGE_MAINTAINER})
# Each package's description gives its own summary line: CPack's common summary would be put
# before both.
set(ORLIMOND_PACKAGE_SUMMARY "text adventure that teaches English to Czech speakers")
set(CPACK_PACKAGE_DESCRIPTION
    "Secret agent Ed must reach the island of Orlimond in the Atlantic and stop a
nuclear missile aimed at the United Kingdom; you tell him what to do in English
and learn on the way: a dictionary with Czech translations, transcriptions,
recordings and pictures, lessons, tips, a map with notes and four save slots.
.
The package holds the desktop game (orlimond), the terminal game
(orlimond-text) and the world authors' tool (orlimond-world); the dictionary's
data is in orlimond-data.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME orlimond)
set(CPACK_DEBIAN_GAME_DESCRIPTION "${ORLIMOND_PACKAGE_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
# espeak-ng and pcaudiolib are opened at the first use of reading aloud, and libedit when the
# terminal game reads from a terminal, so shlibdeps does not see them.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "orlimond-data (= ${PROJECT_VERSION}), fonts-liberation, libespeak-ng1, libpcaudio0, libedit2")
set(CPACK_DEBIAN_DATA_PACKAGE_NAME orlimond-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DATA_DESCRIPTION "dictionary data of the Orlimond text adventure
The English and Czech-English dictionary of the game Orlimond: translations,
transcriptions, definitions, recordings and pictures, made from Debian's
dictionaries.")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Compressing the data takes most of the time: on every core.
set(CPACK_THREADS 0)

include(CPack)
