#!/usr/bin/env bash
# Converts the dictionary's WAV recordings to Ogg Opus for the web, two at a time; a recording
# already converted (and not older than its WAV) is skipped. Writes index.json: the names there.
# Usage: web_sounds.sh SOUND_BANK TARGET_FOLDER
set -euo pipefail
source_dir=$(realpath "$1")
mkdir -p "$2"
target=$(realpath "$2")
export target

# Speech at 20 kbit/s, mono; written beside its place and renamed, so a stopped run keeps no half file.
convert() {
  for wav in "$@"; do
    local opus="$target/${wav%.*}.opus"
    [ "$opus" -nt "$wav" ] && continue
    opusenc --quiet --bitrate 20 --downmix-mono "$wav" "$opus.part" && mv "$opus.part" "$opus" || exit 255
  done
}
export -f convert
cd "$source_dir"
find . -maxdepth 1 -type f -iname '*.wav' -printf '%f\0' | xargs -0 -r -n 64 -P 2 nice bash -c 'convert "$@"' _

# The index a page reads before it asks for a recording: ["a.am", "a.br", …].
find . -maxdepth 1 -type f -iname '*.wav' -printf '%f\n' | sed 's/\.[^.]*$//' | sort |
  python3 -c 'import json, sys; print(json.dumps([line.rstrip("\n") for line in sys.stdin]))' > "$target/index.json.part"
mv "$target/index.json.part" "$target/index.json"
