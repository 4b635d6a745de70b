#!/usr/bin/env bash
# The picture check fails on a missing or a wrongly sized picture, a room 0 unlike room 1, a broken
# cursor file, a word picture cut at its edge and a missing world, naming the file; on a complete picture folder it passes.
set -euo pipefail
tool=$1
gfx=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A tiny world with three rooms and a rule showing alternative picture 2.
mkdir -p "$work/data"
printf 'plain\nrm:01xxxxxA./nme:A/\nrm:02xxxxxB./nme:B/\nrm:03xxxxxC./nme:C/\nrm:00\n' > "$work/data/rooms.dat"
printf 'plain\n!end\n' > "$work/data/commands.dat"
printf 'plain\n101:map:x/rpl:A map./ap:2/\n!end\n' > "$work/data/beforecom.dat"

# A complete picture folder for that world: the real screens, and the dark picture standing in
# for the room and alternative pictures, so the test does not depend on the story's rooms.
fresh() {
  rm -rf "$work/gfx"; cp -r "$gfx" "$work/gfx"
  rm -rf "$work/gfx/rooms" "$work/gfx/alt"; mkdir -p "$work/gfx/rooms" "$work/gfx/alt"
  for n in 00 01 02 03; do cp "$gfx/dark.png" "$work/gfx/rooms/room$n.png"; done
  cp "$gfx/dark.png" "$work/gfx/alt/alt02.png"
}
expect_problem() {  # expect_problem WHAT PATTERN
  if "$tool" check "$work/gfx" "$work/data" > "$work/report.txt"; then fail "the check passed with $1"; fi
  grep -q -- "$2" "$work/report.txt" || fail "$1 not reported: $(cat "$work/report.txt")"
}

fresh
"$tool" check "$work/gfx" "$work/data" > "$work/report.txt" || fail "complete pictures rejected: $(cat "$work/report.txt")"

fresh; rm "$work/gfx/rooms/room03.png"
expect_problem "a missing room picture" "rooms/room03.png: missing"

fresh; rm -f "$work/gfx/alt/alt02.png"
expect_problem "a missing alternative picture" "alt/alt02.png: missing"

fresh; cp "$work/gfx/screens/quit.png" "$work/gfx/screens/menu.png"
expect_problem "a screen of the wrong size" "screens/menu.png: is 327 × 99, expected 183 × 417"

fresh; cp "$gfx/screens/title-menu.png" "$work/gfx/rooms/room02.png"
expect_problem "a room picture of the wrong size" "rooms/room02.png: is 254 × 230, expected 302 × 217"

fresh; cp "$gfx/screens/quit.png" "$work/gfx/rooms/room00.png"
expect_problem "room 0 differing from room 1" "room00.png: differs from room01.png"

fresh; printf 'not a cursor' > "$work/gfx/icons/nodrop1.cur"
expect_problem "a broken cursor" "icons/nodrop1.cur: missing or not a readable cursor"

fresh; mkdir -p "$work/gfx/words"; cp "$gfx/dark.png" "$work/gfx/words/scene.png"
expect_problem "a word picture cut out of a scene" "words/scene.png: is cut at its edge"

fresh; "$tool" check "$work/gfx" "$work/nowhere" > "$work/report.txt" && fail "a world without rooms passed"
grep -q "no room lines found" "$work/report.txt" || fail "the missing world was not reported"
echo "ok"
