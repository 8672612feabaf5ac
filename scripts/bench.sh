#!/usr/bin/env bash
# Builds optimised and runs every benchmark under bench/. Each figure is also printed as
# one line "bench: NAME VALUE UNIT".
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
bowfall_install_missing

cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBOWFALL_BENCH=ON >/dev/null
cmake --build build/bench -j "$(bowfall_jobs)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
status=0
for exe in build/bench/bench/bench_*; do
  [ -x "$exe" ] || continue
  echo "== $(basename "$exe") =="
  "$exe" --benchmark_min_time=0.2 || status=1
done
exit $status
