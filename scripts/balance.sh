#!/usr/bin/env bash
# Builds the game and the balance tool (Release) and plays every campaign level that has a
# scene, headless and by itself, once per seed with the gear a player is expected to carry
# into it, over every core. Prints one row per level and writes balance.csv. Extra arguments
# go to the tool, e.g.
#   ./scripts/balance.sh --seeds 5 --levels 1-3
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
bowfall_install_missing

cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DBOWFALL_BENCH=OFF >/dev/null
cmake --build build/play --target bowfall-balance -j "$(bowfall_jobs)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
exec build/play/apps/balance/bowfall-balance --seeds 20 --csv balance.csv "$@"
