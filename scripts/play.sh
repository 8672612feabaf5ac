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

echo "No display found: playing from the menu into level 1 headless by itself to its end and saving screenshots instead."
mkdir -p screenshots
export SDL_AUDIODRIVER=dummy
rm -rf build/play/data
# The menu, its map and level 1's details as the self-played run presses through them, then
# the level's two waves and its result panel.
"$game" --headless --data-dir build/play/data --seed 1 --autoplay \
  --screenshot screenshots/menu.png --at 0.6 \
  --screenshot screenshots/menu-map.png --at 1.8 \
  --screenshot screenshots/menu-details.png --at 3 \
  --screenshot screenshots/level1-wave1.png --at 9 \
  --screenshot screenshots/level1-wave2.png --at 16 \
  --screenshot-at-end screenshots/level1-end.png \
  "$@"
echo "Screenshots are in $(pwd)/screenshots/"
