#!/usr/bin/env bash
# Builds the game (Release) and starts it. With a display it opens the window;
# without one it runs the start-up scene headless and writes screenshots into
# screenshots/ (printing their paths). Extra arguments go to the game, e.g.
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

echo "No display found: running headless and saving screenshots instead."
mkdir -p screenshots
export SDL_AUDIODRIVER=dummy
"$game" --headless --data-dir build/play/data \
  --screenshot screenshots/start.png --at 0 \
  --screenshot screenshots/after-2s.png --at 2 \
  --screenshot screenshots/after-5s.png --at 5 \
  "$@"
echo "Screenshots are in $(pwd)/screenshots/"
