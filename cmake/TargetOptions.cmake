# Standard, warnings and sanitizers for every target of the project.
option(ORLIMOND_WERROR "Treat warnings as errors" OFF)
option(ORLIMOND_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)

function(orlimond_target_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports false -Wrestrict warnings inside std::string at -O3.
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(ORLIMOND_WEB)
    # Emscripten catches no exception unless asked; the core throws CriticalError.
    target_compile_options(${target} PRIVATE -fexceptions)
    target_link_options(${target} PRIVATE -fexceptions)
  endif()
  if(ORLIMOND_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(ORLIMOND_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
