#!/usr/bin/env bash
# Runs the fuzz targets one after another, each for the given number of seconds, and prints
# the executions and the findings of each.
#
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
#
# BUILD_DIR is a build configured with -DORLIMOND_FUZZ=ON (clang; test.sh makes build/sanitize).
# The targets are sentence, world, save, map, dictionary, lesson, settings, typing and folder
# (all by default).
# Each is seeded from the shipped game files (plain and scrambled) and the small seeds in
# fuzz/seeds; its corpus grows in BUILD_DIR/fuzz/corpus/TARGET and what it finds (crash-*,
# leak-*, timeout-*, oom-*) is kept in BUILD_DIR/fuzz/findings/TARGET (ORLIMOND_FUZZ_DIR
# names another folder for both, one that outlives the build). The exit status is 1 when
# anything was found.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(sentence world save map dictionary lesson settings typing folder)

game="$source_dir/game/Orlimond/data"
fixture="$source_dir/tests/apps/fixtures/Orlimond/data"
seeds_src="$source_dir/fuzz/seeds"
world_tool=""
for candidate in "$build/orlimond-world" "$source_dir/build/orlimond-world"; do
  if [ -x "$candidate" ]; then world_tool=$candidate; break; fi
done

# seed DIR NAME SELECTOR FILE: the file with one leading byte that chooses the target's input.
seed() {
  [ -f "$4" ] || return 0
  { printf '%s' "$3"; cat "$4"; } > "$1/$2"
}

# A shipped list file cut to its first records: the rules of a whole story make every run slow.
first_records() {
  local file=$1 count=$2 terminator=$3
  head -n "$count" "$file" | tr -d '\r' | sed 's/$/\r/'
  printf '%s\r\n' "$terminator"
}

# The scrambled form of a plain list file, when the world tool is at hand.
scrambled() {
  [ -n "$world_tool" ] || return 1
  "$world_tool" scramble "$1" "$2" > /dev/null 2>&1
}

make_seeds() {
  local target=$1 dir=$2 work
  rm -rf "$dir"
  mkdir -p "$dir"
  work=$(mktemp -d)
  case $target in
    sentence)
      cp "$seeds_src"/sentence/* "$dir/" ;;
    world)
      local i=0
      for entry in items.dat:itm:00 rooms.dat:rm:00 commands.dat:!end beforecom.dat:!end WordID.dat: verbs.dat:; do
        local name=${entry%%:*} terminator=${entry#*:}
        seed "$dir" "fixture-$name" "$i" "$fixture/$name"
        if [ -n "$terminator" ] && [ -f "$game/$name" ]; then
          first_records "$game/$name" 30 "$terminator" > "$work/$name"
          seed "$dir" "game-$name" "$i" "$work/$name"
          scrambled "$work/$name" "$work/scrambled-$name" && seed "$dir" "scrambled-$name" "$i" "$work/scrambled-$name"
        else
          seed "$dir" "game-$name" "$i" "$game/$name"
        fi
        i=$((i + 1))
      done ;;
    save)
      seed "$dir" quick 0 "$seeds_src/save/quick.dat"
      seed "$dir" slot 1 "$seeds_src/save/quick.dat"
      for slot in "$source_dir"/game/Orlimond/saved/*.sav; do seed "$dir" "game-$(basename "$slot")" 1 "$slot"; done ;;
    map)
      seed "$dir" notes 0 "$seeds_src/map/notes.dat"
      seed "$dir" game-rooms 1 "$game/rooms.dat"
      scrambled "$game/rooms.dat" "$work/rooms.dat" && seed "$dir" scrambled-rooms 1 "$work/rooms.dat"
      seed "$dir" fixture-rooms 1 "$fixture/rooms.dat"
      seed "$dir" quick 2 "$seeds_src/save/quick.dat" ;;
    dictionary)
      cp "$seeds_src"/dictionary/* "$dir/" ;;
    lesson)
      cp "$seeds_src"/lesson/* "$dir/" ;;
    typing)
      printf 'take lamp\rn\nx lamp\0 and drop it\n\x1b]0;t\x07look\nsave\nn\ns\n' > "$dir/controls"
      printf 'take lamp and go north\nx it, drop it then s\n' > "$dir/plain"
      printf 'vezmi lampu\n\xe8\xed\xf0 \xa7\xb0\n\r\r\r\n' > "$dir/code-page" ;;
    folder)
      cp "$seeds_src"/folder/* "$dir/" ;;
    settings)
      seed "$dir" ini 0 "$game/ini.dat"
      seed "$dir" fixture-ini 0 "$fixture/ini.dat"
      seed "$dir" tips 1 "$game/tips.dat" ;;
    *)
      echo "unknown target $target" >&2
      rm -rf "$work"
      return 1 ;;
  esac
  rm -rf "$work"
}

max_len() {
  case $1 in
    world | map) echo 24000 ;;
    sentence) echo 12000 ;;
    typing) echo 4096 ;;
    folder) echo 1024 ;;
    *) echo 8192 ;;
  esac
}

# Each target writes its game folder under a private memory-backed folder, removed at the end.
scratch=$(mktemp -d "${TMPDIR:-/dev/shm}/orlimond-fuzz-run.XXXXXX" 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ORLIMOND_FUZZ_TMP=$scratch
# A small quarantine and no fill of new memory keep runs cheap; both sanitizers stay on.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=16:max_malloc_fill_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

found_any=0
report=()
for target in "${targets[@]}"; do
  program="$build/${target}_fuzzer"
  if [ ! -x "$program" ]; then
    echo "$program is missing: build $build with -DORLIMOND_FUZZ=ON" >&2
    exit 2
  fi
  fuzz_dir="${ORLIMOND_FUZZ_DIR:-$build/fuzz}"
  seeds="$fuzz_dir/seeds/$target"
  corpus="$fuzz_dir/corpus/$target"
  findings="$fuzz_dir/findings/$target"
  log="$fuzz_dir/$target.log"
  make_seeds "$target" "$seeds"
  mkdir -p "$corpus" "$findings"
  before=$(ls "$findings" | wc -l)
  echo "== $target: ${seconds} s (log: $log)"
  start=$(date +%s.%N)
  cpu_start=$(awk '{print $14 + $15 + $16 + $17}' /proc/$$/stat)
  set +e
  "$program" -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=20 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds" > "$log" 2>&1
  status=$?
  set -e
  cpu_end=$(awk '{print $14 + $15 + $16 + $17}' /proc/$$/stat)
  end=$(date +%s.%N)
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  executions=${executions:-0}
  new=$(($(ls "$findings" | wc -l) - before))
  if [ "$status" -ne 0 ] && [ "$new" -eq 0 ]; then new=1; fi  # ended without leaving a file
  [ "$new" -eq 0 ] || found_any=1
  ticks=$(getconf CLK_TCK)
  report+=("$(awk -v t="$target" -v n="$executions" -v s="$start" -v e="$end" -v c="$cpu_start" -v d="$cpu_end" \
    -v k="$ticks" -v f="$new" 'BEGIN { w = e - s; cpu = (d - c) / k; printf "%-11s %12d %10.0f %10.0f %9d", t, n, n / w, (cpu > 0 ? n / cpu : 0), f }')")
done

echo
printf '%-11s %12s %10s %10s %9s\n' target executions "per s" "per cpu s" findings
for line in "${report[@]}"; do echo "$line"; done
if [ "$found_any" -ne 0 ]; then
  echo "Findings are in ${ORLIMOND_FUZZ_DIR:-$build/fuzz}/findings; run a target on one to see it again."
  exit 1
fi
