#!/usr/bin/env bash
# The window programs that run on X (each on an Xvfb of its own, as CTest
# runs them) side by side, several copies each, every test repeated and
# shuffled, optionally starved: each copy stopped for 40 ms and let run for
# 20 ms in turns, a third of a core, while its X server runs on (a server
# starved alongside slows both ends alike, and a watch that took the wrong
# dialog then passed). A test that waits a fixed time, takes another
# dialog for its own or leans on a window manager's focus passes alone and
# fails here; a hung copy is named and stopped at the limit.
#   scripts/window-load-check.sh [options] [program...]
#     --tree DIR       the build tree (build/optimized)
#     --copies N       copies of each program at a time (1)
#     --rounds N       --gtest_repeat of each copy (1)
#     --filter PATTERN --gtest_filter of each copy (all tests)
#     --starve         the starved schedule
#     --starve-x       the starved schedule for the X servers too
#     --limit SECONDS  a copy still running then is stopped and fails (1200)
# The programs default to every test program of the tree that CTest runs
# on an X server of its own (cmake/ZuriOwnDisplay.sh); a program is a path
# or a name in the tree. Ends with one line per program (copies passed,
# the longest copy's seconds) and fails when any copy failed; the logs of
# the failed copies are printed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="$root/build/optimized" copies=1 rounds=1 filter="" starve=0 starve_x=0 limit=1200
programs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --tree) tree="$(cd "$2" && pwd)"; shift 2 ;;
    --copies) copies="$2"; shift 2 ;;
    --rounds) rounds="$2"; shift 2 ;;
    --filter) filter="$2"; shift 2 ;;
    --starve) starve=1; shift ;;
    --starve-x) starve=1 starve_x=1; shift ;;
    --limit) limit="$2"; shift 2 ;;
    -h|--help) sed -n '2,23p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) programs+=("$1"); shift ;;
  esac
done
command -v Xvfb > /dev/null || { echo "window-load-check: Xvfb is not installed" >&2; exit 1; }
if [ ${#programs[@]} -eq 0 ]; then
  mapfile -t programs < <(grep -rho --include=CTestTestfile.cmake 'ZuriOwnDisplay.sh" "[^"]*"' "$tree" |
    sed 's/.*" "//; s/"$//' | sort -u)
  [ ${#programs[@]} -gt 0 ] || { echo "window-load-check: no X test programs in $tree" >&2; exit 1; }
fi
for i in "${!programs[@]}"; do
  p="${programs[$i]}"
  if [ ! -x "$p" ]; then
    found="$(find "$tree" -type f -name "$p" -perm -u+x | head -n 1)"
    [ -n "$found" ] || { echo "window-load-check: no program $p in $tree" >&2; exit 1; }
    programs[$i]="$found"
  fi
done

# As the test command runs the window tests (scripts/run-tests.sh).
export QT_QPA_PLATFORM=xcb LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true
logs="$(mktemp -d "${TMPDIR:-/tmp}/window-load-check-XXXXXX")"
groups=()
cleanup() {
  local g
  for g in "${groups[@]}"; do kill -CONT -- "-$g" 2> /dev/null || true; kill -KILL -- "-$g" 2> /dev/null || true; done
  rm -rf "$logs"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
# A reader of this output gone must not end the script with copies stopped.
trap '' PIPE

args=(--gtest_repeat="$rounds" --gtest_shuffle --gtest_brief=1)
[ -n "$filter" ] && args+=(--gtest_filter="$filter")
started=${EPOCHSECONDS}
n=0
for p in "${programs[@]}"; do
  for ((c = 1; c <= copies; c++)); do
    n=$((n + 1))
    log="$logs/$n"
    echo "${p#"$tree"/}" > "$log.name"
    # A session of its own: the copy, its X server and what it starts are
    # one process group, stopped and let run together.
    setsid bash -c 's=$(date +%s); bash "$1" "${@:3}" > "$2.log" 2>&1; rc=$?; echo "$rc $(( $(date +%s) - s ))" > "$2.rc"' \
      _ "$root/cmake/ZuriOwnDisplay.sh" "$log" "$p" "${args[@]}" &
    groups+=($!)
    # Its end is read from its .rc file; the shell tells nothing of it.
    disown $!
  done
done

# The wall clock in microseconds, in $now (no subshell: the schedule runs
# in this shell).
clock() { now=${EPOCHREALTIME/./}; }
# Sleeps what is left of $2 microseconds since $1.
sleep_rest() {
  clock
  local left=$(( $2 - (now - $1) ))
  if [ "$left" -gt 0 ]; then sleep "$(printf '%d.%06d' $((left / 1000000)) $((left % 1000000)))"; fi
}
# Copy $1 has ended; one still running at the limit is stopped.
ended() {
  local g="${groups[$1]}" log="$logs/$(($1 + 1))"
  [ -f "$log.rc" ] && return 0
  clock
  [ $(( now / 1000000 - started )) -lt "$limit" ] && return 1
  kill -CONT -- "-$g" 2> /dev/null || true
  kill -KILL -- "-$g" 2> /dev/null || true
  echo "hung $limit" > "$log.rc"
}

# Until every copy has ended: the starved schedule (the looking done while
# the copies are stopped), or a look twice a second. A copy's process group
# is stopped whole, what it starts included, and its X server let go again
# at once.
declare -A xvfb=()
running=("${!groups[@]}")
while [ ${#running[@]} -gt 0 ]; do
  clock
  cycle=$now
  if [ "$starve" -eq 1 ]; then
    for i in "${running[@]}"; do
      g="${groups[$i]}"
      kill -STOP -- "-$g" 2> /dev/null || continue
      [ "$starve_x" -eq 1 ] && continue
      [ -n "${xvfb[$g]:-}" ] || xvfb[$g]="$(pgrep -g "$g" -x Xvfb || true)"
      if [ -n "${xvfb[$g]}" ]; then kill -CONT ${xvfb[$g]} 2> /dev/null || true; fi
    done
  fi
  still=()
  for i in "${running[@]}"; do ended "$i" || still+=("$i"); done
  if [ "$starve" -eq 1 ]; then
    sleep_rest "$cycle" 40000
    for i in "${running[@]}"; do kill -CONT -- "-${groups[$i]}" 2> /dev/null || true; done
    sleep 0.02
  else
    sleep_rest "$cycle" 500000
  fi
  running=("${still[@]+"${still[@]}"}")
done

status=0
schedule="unstarved"
if [ "$starve_x" -eq 1 ]; then
  schedule="starved (stopped 40 ms, run 20 ms, X servers too)"
elif [ "$starve" -eq 1 ]; then
  schedule="starved (stopped 40 ms, run 20 ms)"
fi
echo "window-load-check: $copies cop$([ "$copies" -eq 1 ] && echo y || echo ies) x $rounds round(s) of each program," \
  "$schedule, $(( EPOCHSECONDS - started )) s${filter:+, tests $filter}"
for p in "${programs[@]}"; do
  name="${p#"$tree"/}" passed=0 total=0 longest=0
  for ((i = 1; i <= n; i++)); do
    [ "$(cat "$logs/$i.name")" = "$name" ] || continue
    read -r rc seconds < "$logs/$i.rc"
    total=$((total + 1))
    [ "$seconds" -gt "$longest" ] && longest=$seconds
    if [ "$rc" = 0 ]; then
      passed=$((passed + 1))
    else
      status=1
      echo "== $name, copy $i: $([ "$rc" = hung ] && echo "still running after $limit s, stopped" || echo "exit $rc")"
      # The failures and what the test main told of a long test.
      grep -E -A12 'Failure|\[  STILL   \]|\[  FAILED  \]|Sanitizer|terminate|Segmentation' "$logs/$i.log" | head -n 80 || tail -n 40 "$logs/$i.log"
    fi
  done
  printf '%-45s %3d of %3d copies passed, longest %4d s\n' "$name" "$passed" "$total" "$longest"
done
exit $status
