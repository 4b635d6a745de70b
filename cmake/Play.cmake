# `play`: only what playing needs, for ./play.sh: the programs, the game folder with its
# pictures and glyphs, and the dictionary builder that the set-up runs next.
add_custom_target(play)
foreach(target orlimond orlimond-text game game-art game-glyphs orlimond-dictionary-builder)
  if(TARGET ${target})
    add_dependencies(play ${target})
  endif()
endforeach()
