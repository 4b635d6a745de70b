#!/usr/bin/env bash
# Sets everything up on a Debian 12 machine and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ensure_packages scripts/packages-play.txt
ORLIMOND_TARGET=play build_game
build_dictionary

if [ -x build/orlimond ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/orlimond --root build/game "$@"
elif [ -x build/orlimond-text ]; then
  exec build/orlimond-text --root build/game "$@"
fi
echo "Built into build/. No game program exists yet; there is:"
for program in build/orlimond* ; do [ -x "$program" ] && echo "  $program"; done
echo "Run ./test.sh to run the tests."
