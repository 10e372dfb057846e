#!/usr/bin/env bash
# Time from process start to the first paint of the suite window, against a
# bare QApplication with an empty QMainWindow, under Xvfb: the median of five
# runs of each, taken in turns. Fails when the suite takes more than twice
# the bare window's time.
#   bash bench/startup_bench.sh [suite executable] [baseline executable]
# Both default to a Release build in build/bench (configured with
# -DZURI_BUILD_BENCH=ON and -DZURI_BUILD_TESTS=OFF).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
suite="${1:-$root/build/bench/zuriruvoz}"
baseline="${2:-$root/build/bench/bench/startup_baseline}"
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
median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }

"$baseline" >/dev/null 2>&1 || true  # warm the file cache
"$suite" >/dev/null 2>&1 || true
b=(); s=()
for _ in 1 2 3 4 5; do
  b+=("$(run_ms "$baseline")")
  s+=("$(run_ms "$suite")")
done
mb=$(median "${b[@]}")
ms=$(median "${s[@]}")
echo "bare window:  ${b[*]} ms, median $mb ms"
echo "suite window: ${s[*]} ms, median $ms ms"
if [ "$ms" -le $(( 2 * mb )) ]; then
  echo "within twice the bare window's time"
else
  echo "slower than twice the bare window's time" >&2
  exit 1
fi
