#!/usr/bin/env bash
# Time from starting VaredWithTiko to its window showing the first screen,
# and its resident memory five seconds after the start, as a user would see
# them on a private X display: each run a first start in a fresh home and a
# second start in the same home, beside the same figures for an empty Qt
# window (the floor).
#   benchmarks/host_startup.sh [--runs N] [--screenshot FILE.png]
# Uses the build folder of tools/dev.sh (TIKO_BUILD_DIR to choose another).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TIKO_BUILD_DIR:-$ROOT/build}"

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD" --parallel "$(nproc 2>/dev/null || echo 2)" --target VaredWithTiko bench_host_startup bench_empty_window
exec "$BUILD/bin/bench_host_startup" --program "$BUILD/bin/VaredWithTiko" "$@"
