#!/usr/bin/env bash
# Time from process start to the first paint of the first screen a user acts
# on, against a bare window with a menu bar and a status-bar label, under
# Xvfb. The suite starts as on any later start, in a fresh home made once
# (bench/startup_later_start.cpp: one user, a last job): its first screen is
# the start-up menu ("Select option") that the suite window's first paint
# opens (the suite window itself when no dialog comes first). Each program
# prints the moment that first paint is done (app/ExitAfterFirstPaint.h) and
# the time is taken to it: the seconds a program then takes to end are no
# part of its start. The rounds are paired: each pair starts both, one after
# the other, and its ratio (suite / bare) is taken from the pair alone, so a
# change in the machine's load falls on both sides of a ratio alike; the
# order alternates from pair to pair (bare first, then suite first), so that
# neither side always starts after the other and finds its pages warm. The
# figure is the median of the pairs' ratios (never one median divided by
# another, which two unrelated slow rounds move), against the target of at
# most 1.3: "met" or "NOT met" (the test command runs it after the other
# benchmarks, alone on the machine).
#   bash bench/startup_bench.sh [suite executable] [baseline executable]
# Both default to a Release build in build/optimized (configured as the test
# command's Release build: -DCMAKE_BUILD_TYPE=Release
# -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DZURI_BUILD_TESTS=ON
# -DZURI_BUILD_BENCH=ON; targets zuriruvoz, startup_baseline and
# startup_later_start).
# ZURI_STARTUP_ROUNDS sets the number of pairs (21; 21 at the least).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
suite="${1:-$root/build/optimized/zuriruvoz}"
baseline="${2:-$root/build/optimized/bench/startup_baseline}"
home_maker="$(dirname "$baseline")/startup_later_start"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$suite" "$baseline"
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
for d in config data cache runtime; do mkdir -p "$home/$d"; chmod 700 "$home/$d"; done
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime"
# The later start's home: its settings, database and last job.
if ! QT_QPA_PLATFORM=offscreen "$home_maker" >/dev/null; then
  echo "$home_maker made no home for a later start" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb ZURI_EXIT_AFTER_FIRST_PAINT=1

# Milliseconds (to a tenth) from the start to the first paint, which the
# program prints as it is done (its end is no part of its start).
run_ms() {
  local start out paint
  start=$(date +%s%N)
  out="$("$@" 2>/dev/null)" || true
  paint="$(sed -n 's/^first paint \([0-9]*\)$/\1/p' <<<"$out" | head -n 1)"
  if [ -z "$paint" ]; then
    echo "$1 printed no first paint" >&2
    exit 1
  fi
  awk -v p="$paint" -v s="$start" 'BEGIN { printf "%.1f", (p - s) / 1e6 }'
}
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

"$baseline" >/dev/null 2>&1 || true  # warm the file cache
"$suite" >/dev/null 2>&1 || true
rounds="${ZURI_STARTUP_ROUNDS:-21}"
[ "$rounds" -ge 21 ] || rounds=21
b=(); s=(); r=()
for i in $(seq "$rounds"); do
  if [ $((i % 2)) -eq 1 ]; then
    tb="$(run_ms "$baseline")"; ts="$(run_ms "$suite")"
  else
    ts="$(run_ms "$suite")"; tb="$(run_ms "$baseline")"
  fi
  b+=("$tb"); s+=("$ts")
  r+=("$(awk -v s="$ts" -v b="$tb" 'BEGIN { printf "%.3f", s / (b > 0 ? b : 1) }')")
done
echo "bare window:  ${b[*]} ms, median $(median "${b[@]}") ms"
echo "first screen (start-up menu): ${s[*]} ms, median $(median "${s[@]}") ms"
echo "pair ratios:  ${r[*]}"
ratio=$(printf '%.2f' "$(median "${r[@]}")")
verdict=$(awk -v r="$ratio" 'BEGIN { print (r <= 1.3 ? "met" : "NOT met") }')
echo "median of $rounds paired ratios (first screen / bare window), in alternating order: $ratio (target at most 1.3: $verdict)"
