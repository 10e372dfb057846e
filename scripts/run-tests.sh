#!/usr/bin/env bash
# Installs what is needed, builds the tests with the sanitizers and runs every test;
# then builds the benchmarks in Release and runs them once.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DZURI_SANITIZE=ON -DZURI_BUILD_TESTS=ON
cmake --build "$root/build/test" -j "$jobs"
status=0
ctest --test-dir "$root/build/test" -j "$jobs" --output-on-failure --timeout 300 || status=$?

cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZURI_BUILD_TESTS=OFF -DZURI_BUILD_BENCH=ON
cmake --build "$root/build/release" -j "$jobs"
shopt -s nullglob
for b in "$root"/build/release/bench/*_bench; do
  "$b" --benchmark_min_time=0.05 || status=1
done
exit $status
