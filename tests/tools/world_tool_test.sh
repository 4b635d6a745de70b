#!/usr/bin/env bash
# The world tool: scrambling round-trips a list file exactly, and check names file and line.
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/Orlimond/data"
# A plain list file with Czech letters (Windows-1250), a lone LF inside a line, and CR LF ends.
printf 'plain\r\nrm:01xxxxxHala s \xe8ern\xfdm kocourem./nme:Hala/exs:020000000000000000000000/shw:1/\r\nrm:02xxxxxZahrada\nkv\xeate./nme:Garden/exs:000100000000000000000000/shw:1/\r\nrm:00\r\n' \
  > "$work/Orlimond/data/rooms.dat"
"$tool" scramble "$work/Orlimond/data/rooms.dat" "$work/scrambled.dat"
head -c 11 "$work/scrambled.dat" | grep -q '^encrypted' || fail "the scrambled file does not start with encrypted"
cmp -s "$work/Orlimond/data/rooms.dat" "$work/scrambled.dat" && fail "scrambling changed nothing"
"$tool" unscramble "$work/scrambled.dat" "$work/plain.dat"
cmp "$work/Orlimond/data/rooms.dat" "$work/plain.dat" || fail "scrambled and unscrambled differs from the original"
"$tool" scramble "$work/scrambled.dat" "$work/twice.dat" 2>/dev/null && fail "scrambled a scrambled file"

# A broken world: the check names every problem with its file and line, and fails.
printf 'plain\r\nnm1:a lamp/loc:1/\r\nitm:00\r\n' > "$work/Orlimond/data/items.dat"
printf 'plain\r\n101012/no tags here/\r\n101013/txt:Fine./\r\n!end\r\n' > "$work/Orlimond/data/commands.dat"
printf 'plain\r\n101:no terminator/\r\n' > "$work/Orlimond/data/beforecom.dat"
if "$tool" check "$work" > "$work/report.txt"; then fail "check passed a broken world"; fi
grep -qx 'Orlimond/data/items.dat, line 2: the required tag "nm3:" is missing' "$work/report.txt" || fail "$(cat "$work/report.txt")"
grep -qx 'Orlimond/data/beforecom.dat, line 2: the file ends without its terminator line "!end"' "$work/report.txt" || fail "$(cat "$work/report.txt")"
grep -qx 'Orlimond/data/commands.dat, line 2: no ":" after the key list: the rule can never fire' "$work/report.txt" || fail "$(cat "$work/report.txt")"
grep -qx 'Orlimond/data/WordID.dat: the file is missing or cannot be read' "$work/report.txt" || fail "$(cat "$work/report.txt")"

# Once mended, the same world passes.
printf 'plain\r\nnm1:a lamp/nm3:the../loc:1/\r\nitm:00\r\n' > "$work/Orlimond/data/items.dat"
printf 'plain\r\n!end\r\n' > "$work/Orlimond/data/beforecom.dat"
printf 'plain\r\n101013/txt:Fine./\r\n!end\r\n' > "$work/Orlimond/data/commands.dat"
printf '*vb\r\ntake\r\n*end\r\n' > "$work/Orlimond/data/WordID.dat"
printf '*verb1\r\ntake\r\n*end\r\n' > "$work/Orlimond/data/verbs.dat"
"$tool" check "$work" > "$work/report.txt" || fail "$(cat "$work/report.txt")"
# The shipped story assembled as the build does it: the world lists are scrambled, the rest is
# plain, and the assembled folder passes the check.
game=$(cd "$(dirname "$0")/../../game" && pwd)/Orlimond
"$tool" assemble "$game" "$work/assembled/Orlimond" || fail "assembling the shipped story failed"
for name in items rooms commands beforecom; do
  head -c 11 "$work/assembled/Orlimond/data/$name.dat" | grep -q '^encrypted' || fail "$name.dat is not scrambled"
done
head -c 4 "$work/assembled/Orlimond/data/WordID.dat" | grep -q '^\*det' || fail "WordID.dat is not plain"
"$tool" check "$work/assembled" > "$work/report.txt" || fail "$(cat "$work/report.txt")"

# An empty conjunction with a verb of code 103 would make a typed line run for ever.
printf '*conj\r\nand\r\n\r\nx\r\nx\r\n*end\r\n' > "$work/Orlimond/data/WordID.dat"
printf '*verb1\r\ntake\r\ndrop\r\n\r\n*end\r\n' > "$work/Orlimond/data/verbs.dat"
if "$tool" check "$work" > "$work/report.txt"; then fail "check passed an endless conjunction"; fi
grep -qx 'Orlimond/data/WordID.dat, line 3: an empty conjunction, with the verb code 103 of verbs.dat line 4, splits a sentence without a verb off again and again: a typed line such as "and" and a word that is no verb would never end' \
  "$work/report.txt" || fail "$(cat "$work/report.txt")"
echo "world tool: all checks passed"
