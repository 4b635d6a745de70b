#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays the installed terminal game as a player
# with a fresh home: the walkthrough wins, the saves land in the player's folder, a second start
# keeps them, and no installed file changes. The menu entry and the AppStream metadata validate.
#   install_test.sh BUILD_DIR WALKTHROUGH
set -euo pipefail
build=$1
walkthrough=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }
# Type, mode, size, and the times of the last change of content and of the file itself.
snapshot() { (cd "$prefix" && find . -printf '%y %m %s %T@ %C@ %p\n' | sort); }
snapshot > "$work/before.txt"

export HOME=$work/home
unset XDG_DATA_HOME
mkdir "$HOME"
player=$HOME/.local/share/orlimond
game=$prefix/games/orlimond-text

# --help names the player's folder and the installed game; --version the version.
"$game" --help > "$work/help.txt"
grep -qxF "  $player" "$work/help.txt" || fail "--help does not name $player: $(cat "$work/help.txt")"
grep -qxF "  $prefix/share/orlimond" "$work/help.txt" || fail "--help does not name the installed game"
"$game" --version | grep -qx 'orlimond-text [0-9.]*' || fail "--version"
"$prefix/bin/orlimond-world" --version | grep -qx 'orlimond-world [0-9.]*' || fail "orlimond-world --version"
XDG_DATA_HOME=$work/data "$game" --help | grep -qxF "  $work/data/orlimond" || fail "XDG_DATA_HOME is not honoured"
XDG_DATA_HOME=relative "$game" --help | grep -qxF "  $player" || fail "a relative XDG_DATA_HOME is not ignored"
if [ -x "$prefix/games/orlimond" ]; then
  QT_QPA_PLATFORM=offscreen "$prefix/games/orlimond" --help | grep -qF "$player" || fail "orlimond --help does not name $player"
  QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$work/data "$prefix/games/orlimond" --help | grep -qF "$work/data/orlimond" \
    || fail "orlimond does not honour XDG_DATA_HOME"
  QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=relative "$prefix/games/orlimond" --help | grep -qxF "  $player" \
    || fail "orlimond does not ignore a relative XDG_DATA_HOME"
  QT_QPA_PLATFORM=offscreen "$prefix/games/orlimond" --version | grep -qx 'Orlimond [0-9.]*' || fail "orlimond --version"
fi

# The walkthrough, saved into slot 1 after its fifth command, played to the victory.
{ head -n 5 "$walkthrough"; printf 'save\n1\n'; tail -n +6 "$walkthrough"; } > "$work/commands.txt"
"$game" < "$work/commands.txt" > "$work/play.txt" 2>&1 || fail "the game failed: $(tail "$work/play.txt")"
grep -q 'The game is saved.' "$work/play.txt" || fail "the game was not saved: $(grep -m3 slot "$work/play.txt")"
grep -q 'CONGRATULATIONS!' "$work/play.txt" || fail "no victory: $(tail -n 20 "$work/play.txt")"
[ "$(head -n 1 "$player/Orlimond/saved/saved1.sav")" != $'<empty>\r' ] || fail "slot 1 is empty"
for file in Orlimond/data/quicksave.dat Orlimond/data/log.txt Orlimond/data/ini.dat Orlimond/saved/saved4.sav; do
  [ -s "$player/$file" ] || fail "$player/$file is missing"
done
cp "$player/Orlimond/saved/saved1.sav" "$work/slot1.sav"

# A second start refreshes the game's files and keeps the player's: slot 1 loads, and the
# dictionary (when the set-up made its data) is the installed one.
printf 'load\n1\ndictionary\nhouse\n\nquit\ny\n' | "$game" > "$work/again.txt" 2>&1 || fail "the second start failed: $(tail "$work/again.txt")"
grep -q 'The game is loaded.' "$work/again.txt" || fail "slot 1 did not load: $(tail "$work/again.txt")"
if [ -d "$prefix/share/orlimond/Dictionary" ]; then
  grep -q 'house .* dům' "$work/again.txt" || fail "the dictionary does not find house: $(grep -A2 'dictionary>' "$work/again.txt")"
  # The word looked up goes to Anki through the deck writer that the game starts.
  "$game" --export-anki "$work/words.apkg" > "$work/deck.txt" 2>&1 || fail "--export-anki: $(cat "$work/deck.txt")"
  [ -s "$work/words.apkg" ] || fail "--export-anki wrote no deck"
fi
cmp -s "$player/Orlimond/saved/saved1.sav" "$work/slot1.sav" || fail "slot 1 changed on the second start"

snapshot > "$work/after.txt"
diff "$work/before.txt" "$work/after.txt" > "$work/changes.txt" || fail "installed files changed: $(head "$work/changes.txt")"

# The menu entry (when the desktop program is built) and the AppStream metadata.
for entry in "$prefix"/share/applications/*.desktop; do
  [ -e "$entry" ] || continue
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
done
appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
echo "installed game: all checks passed"
