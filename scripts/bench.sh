#!/usr/bin/env bash
# Builds optimised and runs every benchmark under bench/. Each figure is also printed as
# one line "bench: NAME VALUE UNIT". The painting benchmark draws through SDL's OpenGL
# renderer into a window: it gets a virtual display of its own (Xvfb, with Mesa's software
# OpenGL standing in for a phone's GPU), which is stopped again when the run ends.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
bowfall_install_missing xvfb

cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBOWFALL_BENCH=ON >/dev/null
cmake --build build/bench -j "$(bowfall_jobs)"

# A free display number: the first without a lock file.
display=99
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
Xvfb ":${display}" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display}" ] && break
  sleep 0.1
done

export SDL_AUDIODRIVER=dummy
status=0
for exe in build/bench/bench/bench_*; do
  [ -x "$exe" ] || continue
  echo "== $(basename "$exe") =="
  if [ "$(basename "$exe")" = bench_paint ]; then
    DISPLAY=":${display}" "$exe" --benchmark_min_time=0.2 || status=1
  else
    SDL_VIDEODRIVER=offscreen "$exe" --benchmark_min_time=0.2 || status=1
  fi
done
exit $status
