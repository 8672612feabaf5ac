#!/usr/bin/env bash
# Builds with warnings as errors and runs every test, then again under
# AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
bowfall_install_missing

jobs=$(bowfall_jobs)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
timings=()

# run_suite NAME DIR CMAKE-ARGS...
run_suite() {
  local name=$1 dir=$2; shift 2
  local start=$SECONDS
  cmake -S . -B "$dir" -DBOWFALL_WERROR=ON -DBOWFALL_BENCH=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  local built=$SECONDS
  # A first run knows nothing of how long each test takes and would start them in the order
  # they were declared, leaving the last cores on one long test; it starts from the times
  # kept in scripts/test_times/ instead. ctest keeps its own record there afterwards.
  local record="$dir/Testing/Temporary/CTestCostData.txt"
  if [ ! -f "$record" ]; then
    mkdir -p "$(dirname "$record")"
    cp "scripts/test_times/$name.txt" "$record"
  fi
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300) | tee "$dir/ctest.log"
  timings+=("$name: built in $(( (built - start) / 60 )) min $(( (built - start) % 60 )) s, tested in $(( (SECONDS - built) / 60 )) min $(( (SECONDS - built) % 60 )) s")
}

echo "== Build and test (warnings as errors) =="
# Optimised enough for the flow-based warnings (-O1), without debug info: the sanitizer
# build below carries line tables, and -O1 builds in three quarters of -O2's time.
run_suite plain build/test -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG"

echo "== Build and test under AddressSanitizer + UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Line tables (-g1) are all a sanitizer report needs.
run_suite sanitize build/sanitize -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1" -DBOWFALL_SANITIZE=ON -DBOWFALL_BENCH=OFF

echo "== Summary =="
printf '%s\n' "${timings[@]}"
echo "plain:     $(grep -E 'tests passed' build/test/ctest.log)"
echo "sanitized: $(grep -E 'tests passed' build/sanitize/ctest.log)"
