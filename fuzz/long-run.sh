#!/usr/bin/env bash
# Long fuzzing beside CI: every target of fuzz/run.sh for its share of the given minutes, with
# the corpus and the findings in a folder outside the repository, so that each run goes on
# from what the last one found.
#
#   fuzz/long-run.sh MINUTES [CORPUS_DIR] [TARGET...]
#
# MINUTES are shared equally among the targets. CORPUS_DIR defaults to
# ~/.cache/orlimond-fuzz. The sanitizer build build/sanitize is made when it is missing.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
  sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
minutes=$1
corpus=${2:-${XDG_CACHE_HOME:-$HOME/.cache}/orlimond-fuzz}
shift $(($# >= 2 ? 2 : 1))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(sentence world save map dictionary lesson settings typing)

build="$source_dir/build/sanitize"
if [ ! -d "$build" ]; then
  CC=clang CXX=clang++ cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORLIMOND_SANITIZE=ON -DORLIMOND_BUILD_DESKTOP=OFF -DORLIMOND_BUILD_BENCHMARKS=OFF -DORLIMOND_FUZZ=ON
fi
cmake --build "$build"
case $corpus in
  "$source_dir"/*) echo "the corpus folder must lie outside the repository" >&2; exit 2 ;;
esac
mkdir -p "$corpus"
seconds=$((minutes * 60 / ${#targets[@]}))
echo "Fuzzing ${#targets[@]} targets for $seconds s each; corpus and findings in $corpus"
ORLIMOND_FUZZ_DIR=$corpus exec "$source_dir/fuzz/run.sh" "$build" "$seconds" "${targets[@]}"
