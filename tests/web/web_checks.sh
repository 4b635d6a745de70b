#!/usr/bin/env bash
# The web module through Node against the native terminal game: the walkthrough wins with 100
# and both print the same JSON lines, the replay table passes and gives the same lines, look-ups
# give the same entries; the web's game folder holds the world and its pictures as SVG; then the
# module's own checks (saves, the browser's store, look-ups through the dictionary's pieces).
# Usage: web_checks.sh NATIVE_PROGRAM GAME_FOLDER WEB_FOLDER
set -euo pipefail
native=$(realpath "$1")
game=$(realpath "$2")
web=$(realpath "$3")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A fresh game folder (the dictionary linked) for one run.
fresh() {
  rm -rf "$work/$1"; mkdir -p "$work/$1"
  cp -a "$game/Orlimond" "$work/$1/"
  [ -d "$game/Dictionary" ] && ln -s "$game/Dictionary" "$work/$1/Dictionary"
  echo "$work/$1"
}

# same_session NAME INPUT: both programs print the same lines for the input, and leave the same files.
same_session() {
  "$native" --root "$(fresh native)" --json < "$2" > "$work/$1.native.jsonl"
  node "$web/orlimond-node.mjs" --root "$(fresh web)" --json < "$2" > "$work/$1.web.jsonl"
  cmp -s "$work/$1.native.jsonl" "$work/$1.web.jsonl" ||
    fail "$1: the JSON lines differ: $(diff "$work/$1.native.jsonl" "$work/$1.web.jsonl" | head -c 600)"
  # The native game's load image is a speed-up the web game does not keep.
  diff -r -x .load-image "$work/native/Orlimond" "$work/web/Orlimond" > /dev/null || fail "$1: the files left differ"
  echo "$1: $(wc -l < "$work/$1.web.jsonl") identical lines"
}

# The web's game folder: the native world files, and the SVG source of every picture the native
# build renders (the glyphs are drawn from a font, not from SVG), no PNG.
for file in "$game"/Orlimond/data/*.dat; do
  cmp -s "$file" "$web/game/Orlimond/data/${file##*/}" || fail "the web's ${file##*/} differs from the native one"
done
[ -z "$(find "$web/game" -iname '*.png' -print -quit)" ] || fail "PNG files in the web's game folder"
if [ -d "$game/Orlimond/gfx" ]; then
  missing=$(cd "$game/Orlimond/gfx" && find . -name '*.png' ! -name '*@2x.png' ! -name room00.png ! -path './glyphs/*' |
    while read -r png; do [ -f "$web/game/Orlimond/gfx/${png%.png}.svg" ] || echo "$png"; done)
  [ -z "$missing" ] || fail "pictures without their SVG in the web's game folder: $missing"
fi
echo "web game folder: $(find "$web/game/Orlimond/gfx" -name '*.svg' | wc -l) pictures as SVG"

same_session walkthrough "$source_dir/game/walkthrough.txt"
score=$(tail -n 1 "$work/walkthrough.web.jsonl" | python3 -c 'import json, sys; print(json.load(sys.stdin)["score"])')
[ "$score" = 100 ] || fail "the walkthrough ends with score $score"
tail -n 1 "$work/walkthrough.web.jsonl" | grep -q '"victory"\]}$' || fail "the walkthrough is not won"

# Every try of the replay table in one session, then the table itself through the drop-in.
python3 - "$source_dir/game/playtest.txt" > "$work/replay.txt" <<'PY'
import sys
sys.path.insert(0, sys.argv[1].rsplit("/", 1)[0] + "/tools")
import playtest
for scenario in playtest.scenarios(sys.argv[1]):
    for step in scenario["steps"]:
        print(step["cmd"])
PY
same_session replay "$work/replay.txt"
python3 "$source_dir/game/tools/playtest.py" "$web/orlimond-node" "$game" > "$work/playtest.txt" ||
  fail "the replay table through Node: $(tail -n 20 "$work/playtest.txt")"
echo "replay table: $(tail -n 1 "$work/playtest.txt")"

# Hostile lines: an overlong line, invalid UTF-8, control characters, CR LF, no last line end.
{
  printf 'n\r\n'; head -c 3000 /dev/zero | tr '\0' 'a'; printf '\n'
  printf '\xff\xfe take \x01\x1b lamp\n\n/undo\n/UNDO\nčti dopis\n'; printf 'x letter'
} > "$work/hostile.txt"
same_session hostile "$work/hostile.txt"

# Look-ups: English and Czech, forms and misses; as the native ones, they only read the folder.
if [ -d "$game/Dictionary" ]; then
  lessons_before=$(ls -l --time-style=full-iso "$game/Lexora/Lessons" 2>/dev/null || true)
  while read -r language word; do
    expected=$("$native" --root "$game" --lookup "$language" "$word")
    actual=$(node "$web/orlimond-node.mjs" --root "$game" --lookup "$language" "$word")
    [ "$expected" = "$actual" ] || fail "lookup $language $word: $actual (native: $expected)"
  done <<'WORDS'
en lamp
en went
en children
en running
en The Guard's
en xyzzyq
cz pes
cz sever
cz čtyři
cz žluťoučký
WORDS
  [ "$lessons_before" = "$(ls -l --time-style=full-iso "$game/Lexora/Lessons" 2>/dev/null || true)" ] ||
    fail "a look-up wrote into $game/Lexora/Lessons"
  echo "look-ups: the same entries"
fi

# The recordings' conversion on two short WAVs: Ogg Opus files and their index; a second run
# converts nothing, a WAV changed since is converted again.
if command -v opusenc > /dev/null; then
  mkdir -p "$work/wav"
  python3 - "$work/wav" <<'PY'
import math, struct, sys, wave
for name, pitch in (("cat.am", 440), ("can't.br", 220)):
    with wave.open(f"{sys.argv[1]}/{name}.wav", "wb") as out:
        out.setnchannels(1); out.setsampwidth(2); out.setframerate(11025)
        out.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * pitch * i / 11025))) for i in range(5000)))
PY
  "$source_dir/scripts/web_sounds.sh" "$work/wav" "$work/opus"
  for name in cat.am "can't.br"; do
    head -c 40 "$work/opus/$name.opus" | grep -aq OpusHead || fail "$name.opus is not Ogg Opus"
  done
  [ "$(cat "$work/opus/index.json")" = '["can'"'"'t.br", "cat.am"]' ] || fail "the recordings' index: $(cat "$work/opus/index.json")"
  touch -d '2000-01-01' "$work/opus/cat.am.opus" "$work/wav/can't.br.wav"
  touch -d '2001-01-01' "$work/opus/can't.br.opus"
  touch -d '2002-01-01' "$work/wav/cat.am.wav"
  "$source_dir/scripts/web_sounds.sh" "$work/wav" "$work/opus"
  [ "$(stat -c %Y "$work/opus/can't.br.opus")" = "$(date -d 2001-01-01 +%s)" ] || fail "a converted recording was converted again"
  [ "$work/opus/cat.am.opus" -nt "$work/wav/cat.am.wav" ] || fail "a changed recording was not converted again"
  echo "recordings: converted once, again when changed"
fi

NODE_PATH="$source_dir/tests/web/node_modules" ORLIMOND_WEB="$web" ORLIMOND_TEXT_PROGRAM="$native" ORLIMOND_GAME="$game" \
  node --test "$source_dir/tests/web/module_test.mjs"
