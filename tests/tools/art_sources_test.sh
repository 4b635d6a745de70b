#!/usr/bin/env bash
# The committed SVG pictures are exactly what game/art/generate.py writes: nobody edited an SVG
# by hand or changed the script without writing its pictures again.
set -euo pipefail
python=$1
art=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$python" "$art/generate.py" "$work" > /dev/null
status=0
while IFS= read -r -d '' file; do
  relative=${file#"$work"/}
  if ! cmp -s "$file" "$art/$relative"; then echo "FAIL: $relative differs from what generate.py writes"; status=1; fi
done < <(find "$work" -name '*.svg' -print0)
while IFS= read -r -d '' file; do
  relative=${file#"$art"/}
  [ -f "$work/$relative" ] || { echo "FAIL: $relative is not written by generate.py"; status=1; }
done < <(find "$art" -name '*.svg' -print0)
[ $status -eq 0 ] && echo ok
exit $status
