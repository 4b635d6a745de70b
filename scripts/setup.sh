# Shared by play.sh and test.sh: installs the Debian packages that are missing, then
# configures and builds the game into build/. Source it with the package lists to use.

# ensure_packages LIST_FILE...
ensure_packages() {
  local wanted missing=()
  wanted=$(grep -hv '^#' "$@" | tr -s ' \n' ' ')
  for package in $wanted; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing. Install them, then run this command again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  echo "Installing ${missing[*]} ..."
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# build_game [EXTRA CMAKE ARGUMENTS...]: builds everything, or only the target ORLIMOND_TARGET.
build_game() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build build ${ORLIMOND_TARGET:+--target "$ORLIMOND_TARGET"}
}

# build_dictionary: makes the dictionary data beside the game in build/game, once, and again
# whenever the builder, its word tables or the game's texts have changed.
build_dictionary() {
  local builder=build/orlimond-dictionary-builder marker=build/game/Dictionary/.complete
  if [ ! -x "$builder" ]; then
    echo "The dictionary builder was not built; the game runs without its dictionary."
    return 0
  fi
  if [ ! -f "$marker" ] || [ "$builder" -nt "$marker" ] ||
     [ -n "$(find tools/dictionary-builder game/Orlimond/data game/art/words -type f -newer "$marker" -print -quit)" ]; then
    echo "Building the dictionary data into build/game (this takes a minute or two) ..."
    "$builder" --target build/game
    touch "$marker"
  fi
}

# build_web: the web game into build/web from the native build in build/ (the first build
# converts the dictionary's recordings, which takes a few minutes; later ones only look).
build_web() {
  # em++ finds its own Node modules only where Node is Debian's.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DORLIMOND_WEB_DIR="$PWD/build/web" \
    -DORLIMOND_NATIVE_BUILD_DIR="$PWD/build"
  cmake --build build/wasm
}
