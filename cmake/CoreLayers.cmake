# The core's layers. Each folder of src/ is one layer and one static library that links only the
# layers below it; an include of a folder that is neither the layer itself nor below it stops the
# configure step with the file and the include.
#
# Also a script: cmake -DORLIMOND_SRC=DIR -P CoreLayers.cmake checks the includes of DIR alone.
cmake_policy(SET CMP0057 NEW)

# orlimond_check_layer_includes(SRC_DIR LAYER ALLOWED_LAYERS)
function(orlimond_check_layer_includes src_dir layer allowed)
  file(GLOB sources "${src_dir}/${layer}/*.h" "${src_dir}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([A-Za-z_]+)/([^\"]*)\".*" "\\1;\\2" target "${line}")
      list(GET target 0 folder)
      if(IS_DIRECTORY "${src_dir}/${folder}" AND NOT folder IN_LIST allowed)
        list(GET target 1 header)
        file(RELATIVE_PATH shown "${src_dir}/.." "${source}")
        string(REPLACE ";" ", " may "${allowed}")
        message(FATAL_ERROR "${shown} includes ${folder}/${header}: the ${layer} layer may include only ${may}")
      endif()
    endforeach()
  endforeach()
endfunction()

# orlimond_core_layer(NAME [LAYER_BELOW...]): the layer in src/NAME, on the given layers; a layer
# named in ORLIMOND_LEFT_OUT_LAYERS is checked but not built.
function(orlimond_core_layer name)
  set(allowed ${name})
  foreach(below IN LISTS ARGN)
    get_property(reach GLOBAL PROPERTY ORLIMOND_LAYER_REACH_${below})
    list(APPEND allowed ${reach})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY ORLIMOND_LAYER_REACH_${name} ${allowed})
  orlimond_check_layer_includes("${ORLIMOND_SRC}" ${name} "${allowed}")
  if(CMAKE_SCRIPT_MODE_FILE OR name IN_LIST ORLIMOND_LEFT_OUT_LAYERS)
    return()
  endif()
  add_library(orlimond_${name} STATIC)
  target_include_directories(orlimond_${name} PUBLIC ${ORLIMOND_SRC})
  foreach(below IN LISTS ARGN)
    target_link_libraries(orlimond_${name} PUBLIC orlimond_${below})
  endforeach()
  orlimond_target_options(orlimond_${name})
  set_property(GLOBAL APPEND PROPERTY ORLIMOND_CORE_LAYERS orlimond_${name})
  add_subdirectory(${ORLIMOND_SRC}/${name} ${CMAKE_CURRENT_BINARY_DIR}/${name})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  include("${ORLIMOND_SRC}/layers.cmake")
endif()
