#!/usr/bin/env bash
# Builds the game (Release) and starts it. With a display it opens the window on
# the main menu; without one level 1 plays itself headless to its end, prints its
# result line and writes screenshots into screenshots/ (printing their paths), the last
# one of the win panel. Extra arguments go to the game, e.g.
#   ./scripts/play.sh --scene gallery
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
bowfall_install_missing

cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DBOWFALL_BENCH=OFF >/dev/null
cmake --build build/play --target bowfall -j "$(bowfall_jobs)"
game=build/play/apps/game/bowfall

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi

echo "No display found: playing level 1 headless by itself to its end and saving screenshots instead."
mkdir -p screenshots
export SDL_AUDIODRIVER=dummy
rm -rf build/play/data
"$game" --headless --data-dir build/play/data --seed 1 --scene campaign:1 --autoplay \
  --screenshot screenshots/level1-start.png --at 1 \
  --screenshot screenshots/level1-wave1.png --at 5 \
  --screenshot screenshots/level1-wave2.png --at 12 \
  --screenshot-at-end screenshots/level1-end.png \
  "$@"
echo "Screenshots are in $(pwd)/screenshots/"
