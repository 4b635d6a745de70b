#!/usr/bin/env bash
# Sets everything up on a Debian 12 machine and starts the game.
#   ./play.sh           the desktop game (the terminal game without a display)
#   ./play.sh --web     builds the web game and serves build/web on http://localhost:8080
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
web=false
packages=(scripts/packages-play.txt)
if [ "${1:-}" = "--web" ]; then
  web=true
  packages+=(scripts/packages-web.txt)
  shift
fi
ensure_packages "${packages[@]}"
ORLIMOND_TARGET=play build_game
build_dictionary

if $web; then
  build_web
  exec python3 scripts/serve_web.py build/web "${ORLIMOND_WEB_PORT:-8080}"
fi
if [ -x build/orlimond ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/orlimond --root build/game "$@"
elif [ -x build/orlimond-text ]; then
  exec build/orlimond-text --root build/game "$@"
fi
echo "Built into build/. No game program exists yet; there is:"
for program in build/orlimond* ; do [ -x "$program" ] && echo "  $program"; done
echo "Run ./test.sh to run the tests."
