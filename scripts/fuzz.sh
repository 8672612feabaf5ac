#!/usr/bin/env bash
# Fuzzes the save-file reader with libFuzzer (needs clang). Not part of the normal test run.
#   scripts/fuzz.sh [SECONDS]     default 60
# Starts from the committed corpus and the reference files; new interesting inputs land in
# build/fuzz/corpus (copy small, telling ones into tests/persistence/corpus/ to keep them).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBOWFALL_FUZZ=ON -DBOWFALL_BENCH=OFF >/dev/null
cmake --build build/fuzz --target fuzz_nrbf_reader -j "$(nproc 2>/dev/null || echo 2)"
mkdir -p build/fuzz/corpus
seeds=(tests/persistence/corpus)
[ -d ../shared/fixtures/nrbf ] && seeds+=(../shared/fixtures/nrbf)
exec build/fuzz/tests/persistence/fuzz_nrbf_reader -max_total_time="$seconds" -max_len=4096 build/fuzz/corpus "${seeds[@]}"
