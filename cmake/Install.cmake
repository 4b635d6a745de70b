# What `cmake --install` puts where: the programs, the game folder (read only), the icon, the
# menu entry, the AppStream metadata and the manual pages; then the Debian package (Package.cmake).
include(GNUInstallDirs)
# Two packages: the programs and the game ("game"), and the dictionary data ("data"), which is
# the same on every architecture.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)

set(ORLIMOND_INSTALL_GAMEDIR ${CMAKE_INSTALL_DATADIR}/orlimond)
set(ORLIMOND_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/orlimond)
# The date of the release named by the project's version (update both together).
set(ORLIMOND_RELEASE_DATE 2026-12-14)
set(ORLIMOND_RELEASE_DATE_RFC2822 "Mon, 14 Dec 2026 12:00:00 +0000")
set(ORLIMOND_PACKAGE_MAINTAINER "Orlimond maintainers <maintainers@orlimond.org>" CACHE STRING
    "Maintainer named in the Debian package")
set(ORLIMOND_SCREENSHOT_URL "https://orlimond.org/screenshots" CACHE STRING
    "Where the screenshots named in the AppStream metadata are published")
set(ORLIMOND_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)

# The games go to games (Debian's place for them), the world authors' tool to bin.
set(ORLIMOND_INSTALL_GAMESDIR games)
# A game finds its installed game folder by this path from its own folder.
file(RELATIVE_PATH ORLIMOND_GAME_FROM_PROGRAM ${CMAKE_INSTALL_PREFIX}/${ORLIMOND_INSTALL_GAMESDIR} ${CMAKE_INSTALL_PREFIX}/${ORLIMOND_INSTALL_GAMEDIR})
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/play/player_folder.cpp TARGET_DIRECTORY orlimond_play
             APPEND PROPERTY COMPILE_DEFINITIONS ORLIMOND_GAME_FROM_PROGRAM="${ORLIMOND_GAME_FROM_PROGRAM}")

# Programs. The art renderer and the dictionary builder only make the game folder at build time.
foreach(program orlimond orlimond-text)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${ORLIMOND_INSTALL_GAMESDIR})
  endif()
endforeach()
install(TARGETS orlimond-world RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The deck writer that orlimond-text starts is no command of its own; the build tree keeps it
# beside orlimond-text, where it is looked for first.
if(TARGET orlimond-deck)
  set(ORLIMOND_INSTALL_HELPERDIR ${CMAKE_INSTALL_LIBEXECDIR}/orlimond)
  install(TARGETS orlimond-deck RUNTIME DESTINATION ${ORLIMOND_INSTALL_HELPERDIR})
  file(RELATIVE_PATH ORLIMOND_HELPERS_FROM_PROGRAM ${CMAKE_INSTALL_PREFIX}/${ORLIMOND_INSTALL_GAMESDIR}
       ${CMAKE_INSTALL_PREFIX}/${ORLIMOND_INSTALL_HELPERDIR})
  target_compile_definitions(orlimond-text PRIVATE ORLIMOND_HELPERS_FROM_PROGRAM="${ORLIMOND_HELPERS_FROM_PROGRAM}")
endif()

# The game folder. The world, help pages, slots and settings come from a fresh assembly of
# game/Orlimond that nobody plays in, so a developer's saves in build/game never ship.
if(TARGET game)
  set(ORLIMOND_CLEAN_GAME ${ORLIMOND_PACKAGING_DIR}/game)
  set(ORLIMOND_CLEAN_STAMP ${ORLIMOND_CLEAN_GAME}/.assembled)
  add_custom_command(OUTPUT ${ORLIMOND_CLEAN_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORLIMOND_CLEAN_GAME}/Orlimond
    COMMAND orlimond-world assemble ${CMAKE_SOURCE_DIR}/game/Orlimond ${ORLIMOND_CLEAN_GAME}/Orlimond
    COMMAND ${CMAKE_COMMAND} -E touch ${ORLIMOND_CLEAN_STAMP}
    DEPENDS orlimond-world ${ORLIMOND_GAME_SOURCES}
    COMMENT "Assembling the game folder to install")
  add_custom_target(game-to-install ALL DEPENDS ${ORLIMOND_CLEAN_STAMP})
  install(DIRECTORY ${ORLIMOND_CLEAN_GAME}/Orlimond DESTINATION ${ORLIMOND_INSTALL_GAMEDIR})
endif()
# The pictures and glyphs the build renders, and the dictionary data and Lexora's folder that
# the set-up makes (scripts/setup.sh, build_dictionary) beside them in build/game. Both are
# taken as they are at install time; the player's lessons are left out.
install(DIRECTORY ${CMAKE_BINARY_DIR}/game/Orlimond/gfx DESTINATION ${ORLIMOND_INSTALL_GAMEDIR}/Orlimond OPTIONAL)
install(DIRECTORY ${CMAKE_BINARY_DIR}/game/Dictionary ${CMAKE_BINARY_DIR}/game/Lexora
        DESTINATION ${ORLIMOND_INSTALL_GAMEDIR} COMPONENT data OPTIONAL
        PATTERN ".*" EXCLUDE
        REGEX "/Lexora/Lessons/[^/]+$" EXCLUDE)
install(CODE "
  if(NOT EXISTS \"${CMAKE_BINARY_DIR}/game/Dictionary/.complete\")
    message(WARNING \"The dictionary data is missing from ${CMAKE_BINARY_DIR}/game: the installed game has no dictionary. Run ./play.sh or ./test.sh first (they make it).\")
  endif()")

# The icon: the SVG, and PNG sizes rendered from it.
set(ORLIMOND_ICON ${CMAKE_SOURCE_DIR}/game/art/icons/orlimond.svg)
install(FILES ${ORLIMOND_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(TARGET orlimond-art)
  set(ORLIMOND_ICON_STAMP ${ORLIMOND_PACKAGING_DIR}/hicolor/.rendered)
  add_custom_command(OUTPUT ${ORLIMOND_ICON_STAMP}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:orlimond-art> icons ${ORLIMOND_ICON} ${ORLIMOND_PACKAGING_DIR}/hicolor
    COMMAND ${CMAKE_COMMAND} -E touch ${ORLIMOND_ICON_STAMP}
    DEPENDS orlimond-art ${ORLIMOND_ICON}
    COMMENT "Rendering the program's icon at the hicolor sizes")
  add_custom_target(game-icons ALL DEPENDS ${ORLIMOND_ICON_STAMP})
  install(DIRECTORY ${ORLIMOND_PACKAGING_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons PATTERN ".*" EXCLUDE)
endif()

# The menu entry and the AppStream metadata.
if(TARGET orlimond)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.orlimond.Orlimond.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
configure_file(${CMAKE_SOURCE_DIR}/packaging/org.orlimond.Orlimond.metainfo.xml.in
               ${ORLIMOND_PACKAGING_DIR}/org.orlimond.Orlimond.metainfo.xml @ONLY)
install(FILES ${ORLIMOND_PACKAGING_DIR}/org.orlimond.Orlimond.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the package's documents, compressed as Debian wants them.
find_program(ORLIMOND_GZIP gzip REQUIRED)
set(ORLIMOND_COMPRESSED)
function(orlimond_compress source output)
  configure_file(${source} ${output} @ONLY)
  add_custom_command(OUTPUT ${output}.gz
    COMMAND ${ORLIMOND_GZIP} -9nf -k ${output}
    DEPENDS ${output}
    COMMENT "Compressing ${output}")
  set(ORLIMOND_COMPRESSED ${ORLIMOND_COMPRESSED} ${output}.gz PARENT_SCOPE)
endfunction()
foreach(page orlimond orlimond-text orlimond-world)
  orlimond_compress(${CMAKE_SOURCE_DIR}/packaging/man/${page}.6 ${ORLIMOND_PACKAGING_DIR}/man/${page}.6)
  install(FILES ${ORLIMOND_PACKAGING_DIR}/man/${page}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
orlimond_compress(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${ORLIMOND_PACKAGING_DIR}/changelog)
add_custom_target(packaging-documents ALL DEPENDS ${ORLIMOND_COMPRESSED})
install(FILES ${ORLIMOND_PACKAGING_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${ORLIMOND_INSTALL_DOCDIR})
install(FILES ${ORLIMOND_PACKAGING_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orlimond-data COMPONENT data)

# ./play.sh builds the target play: with these it leaves a build ready to install.
foreach(target game-to-install game-icons packaging-documents)
  if(TARGET ${target})
    add_dependencies(play ${target})
  endif()
endforeach()

include(Package)
