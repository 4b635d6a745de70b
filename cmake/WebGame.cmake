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
