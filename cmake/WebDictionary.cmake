# Copies the files the dictionary's look-ups read (the per-letter files, the Czech forms, the
# irregular forms and the words whose stems are unrelated)
# for the web, with manifest.json: {"files": {"Eng/a.dat": size, …}}, names relative to it.
# cmake -DSOURCE=build/game/Dictionary -DTARGET=build/web/dictionary -P WebDictionary.cmake
file(REMOVE_RECURSE ${TARGET}/Eng ${TARGET}/Cze ${TARGET}/CzeForms)
file(GLOB pieces RELATIVE ${SOURCE} ${SOURCE}/Eng/*.dat ${SOURCE}/Cze/*.dat ${SOURCE}/CzeForms/*.dat ${SOURCE}/irreg.dat
  ${SOURCE}/irregverbs.dat ${SOURCE}/nostems.dat)
list(SORT pieces)
set(entries "")
foreach(piece IN LISTS pieces)
  get_filename_component(folder ${piece} DIRECTORY)
  file(COPY ${SOURCE}/${piece} DESTINATION ${TARGET}/${folder})
  file(SIZE ${SOURCE}/${piece} size)
  list(APPEND entries "\"${piece}\": ${size}")
endforeach()
list(JOIN entries ",\n  " entries)
file(WRITE ${TARGET}/manifest.json "{\"files\": {\n  ${entries}\n}}\n")

# The entries' pictures, fetched when an entry is shown, with their names in pictures/index.json.
file(REMOVE_RECURSE ${TARGET}/pictures)
file(GLOB pictures RELATIVE ${SOURCE}/PicBank ${SOURCE}/PicBank/*)
list(SORT pictures)
set(names "")
foreach(picture IN LISTS pictures)
  file(COPY ${SOURCE}/PicBank/${picture} DESTINATION ${TARGET}/pictures)
  list(APPEND names "\"${picture}\"")
endforeach()
list(JOIN names ", " names)
file(WRITE ${TARGET}/pictures/index.json "[${names}]\n")
