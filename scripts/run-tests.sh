#!/usr/bin/env bash
# Installs what is needed, builds the tests twice (with the sanitizers, and
# optimised as the suite's own Release build with the benchmarks), runs the
# benchmarks once and then the tests of both builds (and the X window tests
# once more under load, scripts/window-load-check.sh), and builds CMake's own
# Release configuration of the libraries and program beside the optimised
# tests: every test runs in the
# optimised build, every test below ui/ (the window tests) only there except
# the set of cmake/ZuriSanitizedWindowTests.cmake, and every other test in
# both.
# Ends with a table of the time each phase took (wall and CPU), the ten
# slowest test programs, and repeats CTest's summary line as the last line.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

cores="$(nproc)"
started=$(date +%s.%N)
phases=()
# User+sys seconds of the finished children so far, from the shell's `times`
# (which must run in this shell, not in a command substitution).
cpu_file="$(mktemp)"
child_cpu() {
  times > "$cpu_file"
  sed -n 2p "$cpu_file" | awk '{
    n = 0
    for (i = 1; i <= 2; i++) { split($i, a, /[ms]/); n += a[1] * 60 + a[2] }
    printf "%.1f", n }'
}
# phase <name> <command...>: runs the command and records its times.
phase() {
  local name="$1"; shift
  local w0 c0 rc=0
  w0=$(date +%s.%N); child_cpu > "$cpu_file.0"; c0=$(cat "$cpu_file.0")
  "$@" || rc=$?
  child_cpu > "$cpu_file.1"
  phases+=("$name|$(awk -v w0="$w0" -v w1="$(date +%s.%N)" -v c0="$c0" -v c1="$(cat "$cpu_file.1")" \
    'BEGIN { printf "%.1f|%.1f", w1 - w0, c1 - c0 }')")
  return $rc
}
# timed <file> <name> <command...>: as phase, for phases that run side by
# side: the command runs in a subshell of its own, which writes its times
# to <file> (this shell's `times` would mix the two).
timed() {
  local out="$1" name="$2"; shift 2
  (
    cpu_file="$out.cpu"
    w0=$(date +%s.%N); rc=0
    "$@" || rc=$?
    child_cpu > "$cpu_file.1"
    awk -v w0="$w0" -v w1="$(date +%s.%N)" -v c1="$(cat "$cpu_file.1")" -v n="$name" \
      'BEGIN { printf "%s|%.1f|%.1f\n", n, w1 - w0, c1 }' > "$out"
    rm -f "$cpu_file" "$cpu_file.1"
    exit $rc
  )
}
# The tests wait for their windows' timers and for the office about half of
# their time; a build beside them at nice 10 takes that idle CPU and leaves
# them the CPU they ask for.
low_priority() {
  renice -n 10 -p "$BASHPID" > /dev/null
  "$@"
}
print_phases() {
  echo
  echo "Phase times (seconds, $cores cores; the optimized build ran beside the sanitizer tests, the Release build beside the optimized tests):"
  printf "%s\n" "phase|wall|cpu" "${phases[@]}" | awk -F'|' \
    -v w="$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')" '
    { printf "%-16s %8s %8s\n", $1, $2, $3 }
    NR > 1 { c += $3 }
    END { printf "%-16s %8.1f %8.1f\n", "total", w, c }'
  print_slowest_tests
  rm -f "$cpu_file" "$cpu_file.0" "$cpu_file.1"
}
# The ten test programs that took longest in either tree, by CTest's times
# of this run (a program's shards added), so that a program that grew shows
# where the budget went.
print_slowest_tests() {
  local tree logs=()
  for tree in test optimized; do
    local log="$root/build/$tree/ctest.log"
    [ -f "$log" ] && [ "$(stat -c %Y "$log")" -ge "${started%.*}" ] && logs+=("$log")
  done
  [ ${#logs[@]} -gt 0 ] || return 0
  echo
  echo "Slowest test programs (CTest seconds, shards added):"
  awk '
    FNR == 1 { tree = FILENAME ~ /\/build\/test\// ? "sanitizer" : "optimized" }
    / Test +#[0-9]+: / && $NF == "sec" {
      for (i = 1; i < NF; i++) if ($i ~ /^#[0-9]+:$/) name = $(i + 1)
      s = $(NF - 1) + 0
      prog = name; sub(/_[0-9]+$/, "", prog)
      k = tree "|" prog; t[k] += s; n[k]++; if (s > m[k]) m[k] = s
    }
    END { for (k in t) { split(k, a, "|"); printf "%s|%s|%.1f|%d|%.1f\n", a[1], a[2], t[k], n[k], m[k] } }' "${logs[@]}" |
    sort -t'|' -k3,3 -rn |
    awk -F'|' 'BEGIN { printf "%-10s %-28s %8s %7s %8s\n", "tree", "program", "seconds", "shards", "longest" }
      NR <= 10 { printf "%-10s %-28s %8.1f %7d %8.1f\n", $1, $2, $3, $4, $5 }'
}

phase setup "$root/scripts/setup.sh"
# ccache shares results between checkouts and caches the precompiled headers.
export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
# A checkout in another folder (a fresh clone) finds what this one cached;
# the debug information then names the folder that compiled it first.
export CCACHE_NOHASHDIR=1
jobs="$cores"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The suite's Release flags; scripts/run-suite.sh uses the same.
release_flags="-O2 -DNDEBUG"

sanitizer_build() {
  # -O0: with the sanitizers, -O1 made a library batch take about twice as
  # long to compile, and the tests ran no faster for it. clang compiles a
  # sanitized batch in about half of g++'s time. The window tests (below
  # ui/) run in the optimised tree; here only the set listed in
  # cmake/ZuriSanitizedWindowTests.cmake, with the ui/ libraries it needs.
  cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DZURI_SANITIZE=ON -DZURI_BUILD_TESTS=ON -DZURI_WINDOW_TESTS=set &&
  # Huge pages for clang's heap: a sanitized batch took 7 % less CPU (the
  # same batch in turns with and without, four times); g++ gained nothing.
  # The objects are the same; a C library without the setting ignores it.
  GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1" cmake --build "$root/build/test" -j "$jobs"
}
optimized_build() {
  # The build users get: the suite's Release (scripts/run-suite.sh) with
  # Debian's compiler and optimisation, g++ -O2; undefined behaviour that
  # -O0 hides shows here. The benchmarks state ratios and build here too.
  cmake -S "$root" -B "$root/build/optimized" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_CXX_FLAGS_RELEASE="$release_flags" -DZURI_BUILD_TESTS=ON -DZURI_BUILD_BENCH=ON &&
  cmake --build "$root/build/optimized" -j "$jobs"
}
release_build() {
  # CMake's own Release build, as a packager makes it (g++ at its default
  # -O3, no flags of ours): -O3 inlines further and GCC then warns where
  # -O2 does not (a false array-bounds report once stopped this build). The
  # libraries and the program only: the test code of the other trees is
  # compiled at -O0 whatever the build, so building it again here would
  # find nothing.
  cmake -S "$root" -B "$root/build/release-default" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
    -DZURI_BUILD_TESTS=OFF -DZURI_BUILD_BENCH=OFF &&
  cmake --build "$root/build/release-default" -j "$jobs"
}
status=0
run_benchmarks() {
  local b logs="$root/build/optimized/bench-logs"
  shopt -s nullglob
  local benches=("$root"/build/optimized/bench/*_bench) ordered=() b2
  [ ${#benches[@]} -gt 0 ] || return 0
  # The longest first, so that no core idles while the last one runs alone
  # (Calculate all over the job of calculated marks; then, alone on one
  # core: frame summary 34.5 s, office start 16.0, model open 15.6, the
  # beam/column window on its road 13.7, print 10.7, persistence 10.6, plan
  # load 8.2, member model 7.7, the huge PDF page 7.6, default libraries
  # 6.8; the others less).
  for b in comp_calculate_all_bench frame_summary_bench office_start_bench comp_model_open_bench comp_window_road_bench \
           print_bench persistence_bench \
           bracing_plan_load_bench member_model_bench pdf_huge_page_bench default_libraries_bench; do
    [ -x "$root/build/optimized/bench/$b" ] && ordered+=("$root/build/optimized/bench/$b")
  done
  for b in "${benches[@]}"; do
    for b2 in "${ordered[@]}"; do [ "$b" = "$b2" ] && continue 2; done
    ordered+=("$b")
  done
  rm -rf "$logs" && mkdir -p "$logs"
  # One benchmark a core at a time: each is single-threaded and times its
  # targets in its own thread's CPU time, so they do not disturb each other.
  # Each repeats 5 times and reports medians; 0.2 s a repetition is enough.
  printf '%s\0' "${ordered[@]}" |
    xargs -0 -r -P "$jobs" -I{} sh -c \
      '"$1" --benchmark_min_time=0.2 > "$2/${1##*/}.log" 2>&1 || echo "$1" >> "$2/failed"' _ {} "$logs"
  for b in "${benches[@]}"; do
    echo "== ${b##*/}"
    cat "$logs/${b##*/}.log"
  done
  # The start-up is timed as whole processes on the wall clock: alone,
  # after the others.
  if [ -x "$root/build/optimized/bench/startup_baseline" ] && command -v xvfb-run >/dev/null; then
    echo "== startup_bench.sh"
    bash "$root/bench/startup_bench.sh" || echo "$root/bench/startup_bench.sh" >> "$logs/failed"
  fi
  if [ -s "$logs/failed" ]; then
    echo "Benchmarks that failed:" && cat "$logs/failed"
    status=1
  fi
}
lsan_crash="LeakSanitizer has encountered a fatal error"
run_tests() {
  # run_tests <build tree> <test processes at a time>
  # The 3D view tests need an X display for their OpenGL context (Mesa);
  # without one they skip.
  local tree="$1" parallel="$2" xvfb=() rc line failed crashed
  # Mesa's software rasteriser keeps its worker threads to the end of the
  # process; on two cores the leak checker's tracer crashes on them at exit.
  # One rendering thread draws the same pictures.
  local -x LP_NUM_THREADS=0
  # Mesa's shader cache writes from a thread of its own, which the tracer
  # crashes on at exit too (every time in the 3D picture tests' shard).
  local -x MESA_SHADER_CACHE_DISABLE=true
  command -v xvfb-run >/dev/null && xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24")
  rm -f "$tree/ctest-rerun.log" "$tree/ctest-failed"
  "${xvfb[@]}" ctest --test-dir "$tree" -j "$parallel" --output-on-failure --timeout 300 \
    2>&1 | tee "$tree/ctest.log"
  rc="${PIPESTATUS[0]}"
  line="$(grep -E "tests passed|tests failed" "$tree/ctest.log" | tail -n 1 || true)"
  failed="$(sed -n 's/.* \([0-9]\+\) tests failed out of.*/\1/p' <<< "$line")"
  # The leak checker's own tracer now and then crashes at exit on a loaded
  # machine, after every test of the binary passed. Only when each failure
  # is that crash are the failed tests run again, three times at most; a
  # leak it finds, or any other failure, stands.
  local log="$tree/ctest.log" try
  for try in 1 2 3; do
    crashed="$(grep -c "$lsan_crash" "$log" || true)"
    [ "$rc" -ne 0 ] && [ -n "$failed" ] && [ "$failed" -gt 0 ] && [ "$crashed" -ge "$failed" ] || break
    echo "The leak checker crashed in $failed test(s); running them again ($try of 3)."
    log="$tree/ctest-rerun.log"
    "${xvfb[@]}" ctest --test-dir "$tree" -j "$parallel" --output-on-failure --timeout 300 --rerun-failed \
      2>&1 | tee "$log"
    rc="${PIPESTATUS[0]}"
    line="$(grep -E "tests passed|tests failed" "$log" | tail -n 1 || true)"
    failed="$(sed -n 's/.* \([0-9]\+\) tests failed out of.*/\1/p' <<< "$line")"
  done
  echo "${failed:-}" > "$tree/ctest-failed"
  return "$rc"
}

# beside <build name> <build function> <tests name> <tests command...>: the
# build at low priority beside the tests; its output follows theirs, both
# phases' times are recorded. Sets tests_rc and build_rc.
beside() {
  local build_name="$1" build="$2" tests_name="$3" side pid
  shift 3
  side="$(mktemp)"
  timed "$side.build" "$build_name" low_priority "$build" > "$side.log" 2>&1 &
  pid=$!
  tests_rc=0 build_rc=0
  timed "$side.tests" "$tests_name" "$@" || tests_rc=$?
  wait "$pid" || build_rc=$?
  echo "== $build_name"
  cat "$side.log"
  phases+=("$(cat "$side.build" 2>/dev/null || echo "$build_name|-|-")"
           "$(cat "$side.tests" 2>/dev/null || echo "$tests_name|-|-")")
  rm -f "$side" "$side".*
}

trap 'print_phases' EXIT
phase "sanitizer build" sanitizer_build
beside "optimized build" optimized_build "sanitizer tests" run_tests "$root/build/test" "$jobs"
[ "$tests_rc" -eq 0 ] || status=$tests_rc
[ "$build_rc" -eq 0 ] || exit "$build_rc"
# The benchmarks time their targets with the cores to themselves.
phase benchmarks run_benchmarks
# Two test processes a core (on 2 cores, in turns, 141 and 167 s at -j2
# against 98 and 108 s at -j4, every test passing), the plain Release
# build beside them.
beside "Release build" release_build "optimized tests" run_tests "$root/build/optimized" "$((2 * jobs))"
[ "$tests_rc" -eq 0 ] || status=$tests_rc
[ "$build_rc" -eq 0 ] || status=$build_rc
# The X window programs once more, side by side and starved (a third of a
# core each): a test that leans on timing fails here, not now and then in
# a run on a busy machine. About a minute on 2 cores (56 to 70 s, 32 s of
# CPU, in three rounds).
if command -v Xvfb > /dev/null; then
  phase "load check" "$root/scripts/window-load-check.sh" --tree "$root/build/optimized" --starve || status=1
fi
trap - EXIT
print_phases
# CI reads CTest's closing summary: each tree's summary, then one line in
# CTest's own words over both trees, which stays the last line.
passed=0 failed=0 total=0
for tree in test optimized; do
  line="$(grep -E "tests passed|tests failed" "$root/build/$tree/ctest.log" | tail -n 1 || true)"
  f="$(cat "$root/build/$tree/ctest-failed" 2>/dev/null || true)"
  t="$(sed -n 's/.* tests failed out of \([0-9]\+\).*/\1/p' <<< "$line")"
  [ -n "$t" ] && [ -n "$f" ] || { status=1; continue; }
  [ -f "$root/build/$tree/ctest-rerun.log" ] && line="$line (after running the leak checker's crashes again: $f failed)"
  echo "$tree tree: ${line:-no summary}"
  failed=$((failed + f)) total=$((total + t))
done
passed=$((total - failed))
echo "$(( total > 0 ? 100 * passed / total : 0 ))% tests passed, $failed tests failed out of $total"
exit $status
