#!/usr/bin/env bash
# Sets everything up on a Debian 12 machine and runs all tests: the normal build, then the
# address and undefined-behaviour sanitizer build (clang) with its fuzz targets, each run briefly.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ensure_packages scripts/packages-play.txt scripts/packages-web.txt scripts/packages-test.txt
export QT_QPA_PLATFORM=offscreen

build_game -DORLIMOND_WERROR=ON
build_dictionary
ctest --test-dir build --output-on-failure -j2

echo "== Web module (WebAssembly, checked through Node against the native game) =="
command -v npm > /dev/null || ensure_packages <(echo npm)
# Its data (build/web/game, build/web/dictionary) is made from the native build's world tool and
# dictionary; the recordings are converted once (minutes) and kept.
build_web
# The browser is Debian's chromium: the driver downloads none.
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
tests/web/web_checks.sh build/orlimond-text build/game build/web

echo "== Web game (the page in headless Chromium) =="
ORLIMOND_WEB="$PWD/build/web" node --test tests/web/page_units_test.mjs tests/web/page_test.mjs

echo "== Sanitizer build (address, undefined behaviour) =="
CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORLIMOND_SANITIZE=ON -DORLIMOND_WERROR=ON -DORLIMOND_BUILD_DESKTOP=OFF -DORLIMOND_BUILD_BENCHMARKS=OFF \
  -DORLIMOND_FUZZ=ON
cmake --build build/sanitize
# It plays with the dictionary data the normal build made (the Czech hints of the replay table need it).
[ -e build/sanitize/game/Dictionary ] || ln -s "$PWD/build/game/Dictionary" build/sanitize/game/Dictionary
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build/sanitize --output-on-failure -j2

echo "== Fuzzing every kind of input for 20 seconds each =="
fuzz/run.sh build/sanitize 20
