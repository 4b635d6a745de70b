# Makes the game folder for the web: the world assembled by the native world tool, and the
# pictures as their SVG sources in the folders the rendered ones have (no PNG renders).
# cmake -DWORLD_TOOL=... -DSOURCE=game -DTARGET=build/web/game -P WebGame.cmake
file(REMOVE_RECURSE ${TARGET}/Orlimond)
execute_process(COMMAND ${WORLD_TOOL} assemble ${SOURCE}/Orlimond ${TARGET}/Orlimond RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "orlimond-world assemble failed")
endif()
file(GLOB_RECURSE pictures RELATIVE ${SOURCE}/art ${SOURCE}/art/*.svg)
foreach(picture IN LISTS pictures)
  get_filename_component(folder ${picture} DIRECTORY)
  file(COPY ${SOURCE}/art/${picture} DESTINATION ${TARGET}/Orlimond/gfx/${folder})
endforeach()

# The files a page puts into the module's file system before the game opens (not the pictures,
# which it shows by their URLs): manifest.json {"files": ["Orlimond/data/rooms.dat", …]}.
file(GLOB_RECURSE files RELATIVE ${TARGET} ${TARGET}/Orlimond/data/* ${TARGET}/Orlimond/saved/*)
list(SORT files)
list(TRANSFORM files PREPEND "\"")
list(TRANSFORM files APPEND "\"")
list(JOIN files ",\n  " files)
file(WRITE ${TARGET}/manifest.json "{\"files\": [\n  ${files}\n]}\n")
