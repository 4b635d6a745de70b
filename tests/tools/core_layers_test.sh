#!/usr/bin/env bash
# The layer check passes on the core as it is, and stops on an include that goes upward or to a
# layer beside, naming the file and the include.
set -euo pipefail
cmake_command=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
check() { "$cmake_command" -DORLIMOND_SRC="$1" -P "$source_dir/cmake/CoreLayers.cmake" > "$work/report.txt" 2>&1; }

check "$source_dir/src" || fail "the core itself is refused: $(cat "$work/report.txt")"

# expect_refused FILE INCLUDE PATTERN
expect_refused() {
  rm -rf "$work/src"; cp -r "$source_dir/src" "$work/src"
  printf '#include "%s"\n' "$2" >> "$work/src/$1"
  if check "$work/src"; then fail "$1 including $2 passed"; fi
  grep -q -- "$3" "$work/report.txt" || fail "$1 including $2 not reported: $(cat "$work/report.txt")"
}
expect_refused world/game_state.h play/game.h "src/world/game_state.h includes play/game.h"
expect_refused text/code_page.cpp world/game_state.h "src/text/code_page.cpp includes world/game_state.h"
expect_refused language/rules.cpp saves/save_file.h "src/language/rules.cpp includes saves/save_file.h"
echo "core layers: every include goes down"
