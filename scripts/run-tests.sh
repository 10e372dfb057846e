#!/usr/bin/env bash
# Installs what is needed, builds the tests with the sanitizers and the
# benchmarks in Release, runs the benchmarks once and then every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
# ccache shares results between checkouts and caches the precompiled headers.
export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DZURI_SANITIZE=ON -DZURI_BUILD_TESTS=ON
cmake --build "$root/build/test" -j "$jobs"

cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZURI_BUILD_TESTS=OFF -DZURI_BUILD_BENCH=ON
cmake --build "$root/build/release" -j "$jobs"
status=0
shopt -s nullglob
for b in "$root"/build/release/bench/*_bench; do
  "$b" --benchmark_min_time=0.5 || status=1
done

# The 3D view tests need an X display for their OpenGL context (Mesa);
# without one they skip.
xvfb=()
command -v xvfb-run >/dev/null && xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24")
"${xvfb[@]}" ctest --test-dir "$root/build/test" -j "$jobs" --output-on-failure --timeout 300 || status=$?
exit $status
