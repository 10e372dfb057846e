#!/usr/bin/env bash
# Installs what is needed, builds the suite in Release and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
# Debian's own compiler and optimisation, g++ -O2: the test command runs
# every test against this build too (its "optimized" tree).
# ccache shares results between checkouts and caches the precompiled headers.
export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DZURI_BUILD_TESTS=OFF
cmake --build "$root/build/release" -j "$(nproc)" --target zuriruvoz
exec "$root/build/release/zuriruvoz" "$@"
