#!/usr/bin/env bash
# Time from process start to the first paint of the suite window, against a
# bare QApplication with an empty QMainWindow, under Xvfb, in a fresh home.
# The rounds are paired (bare, suite, bare, suite, ...) so that a change in
# the machine's load falls on both alike; it reports each median and their
# ratio against the target of at most 1.5, "met" or "NOT met" (the test
# command runs it after the other benchmarks, alone on the machine).
#   bash bench/startup_bench.sh [suite executable] [baseline executable]
# Both default to a Release build in build/optimized (configured as the test
# command's Release build: -DCMAKE_BUILD_TYPE=Release
# -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DZURI_BUILD_TESTS=ON
# -DZURI_BUILD_BENCH=ON; targets zuriruvoz and startup_baseline).
# ZURI_STARTUP_ROUNDS sets the number of pairs (9).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
suite="${1:-$root/build/optimized/zuriruvoz}"
baseline="${2:-$root/build/optimized/bench/startup_baseline}"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$suite" "$baseline"
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
for d in config data cache runtime; do mkdir -p "$home/$d"; chmod 700 "$home/$d"; done
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime"
export QT_QPA_PLATFORM=xcb ZURI_EXIT_AFTER_FIRST_PAINT=1

run_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

"$baseline" >/dev/null 2>&1 || true  # warm the file cache
"$suite" >/dev/null 2>&1 || true
rounds="${ZURI_STARTUP_ROUNDS:-9}"
b=(); s=()
for _ in $(seq "$rounds"); do
  b+=("$(run_ms "$baseline")")
  s+=("$(run_ms "$suite")")
done
mb=$(median "${b[@]}")
ms=$(median "${s[@]}")
echo "bare window:  ${b[*]} ms, median $mb ms"
echo "suite window: ${s[*]} ms, median $ms ms"
ratio=$(awk -v s="$ms" -v b="$mb" 'BEGIN { printf "%.2f", s / (b > 0 ? b : 1) }')
verdict=$(awk -v r="$ratio" 'BEGIN { print (r <= 1.5 ? "met" : "NOT met") }')
echo "ratio of medians (suite / bare): $ratio (target at most 1.5: $verdict)"
