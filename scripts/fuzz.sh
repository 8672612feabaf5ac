#!/usr/bin/env bash
# Fuzzes the save-file reader with libFuzzer (needs clang, installed when missing). Not part
# of the normal test run.
#   scripts/fuzz.sh [SECONDS]     default 60
# Starts from the committed corpus and the reference files; new interesting inputs land in
# build/fuzz/corpus (copy small, telling ones into tests/persistence/corpus/ to keep them).
# Ends with the executions, the coverage and the peak memory of the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
seconds=${1:-60}
if ! command -v clang >/dev/null || ! command -v clang++ >/dev/null; then
  bowfall_install_missing clang libclang-rt-dev
fi
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBOWFALL_FUZZ=ON -DBOWFALL_BENCH=OFF >/dev/null
cmake --build build/fuzz --target fuzz_nrbf_reader -j "$(bowfall_jobs)"
mkdir -p build/fuzz/corpus
seeds=(tests/persistence/corpus)
[ -d ../shared/fixtures/nrbf ] && seeds+=(../shared/fixtures/nrbf)
log=build/fuzz/last-run.log
# A run whose memory passes 1 GB stops with libFuzzer's memory profile instead of going on:
# the reader's inputs are at most a few kilobytes, so that is a fault, not a workload.
status=0
build/fuzz/tests/persistence/fuzz_nrbf_reader -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 \
  -print_final_stats=1 build/fuzz/corpus "${seeds[@]}" 2>&1 | tee "$log" || status=$?
executions=$(awk '/^stat::number_of_executed_units:/ {print $2}' "$log")
peak=$(awk '/^stat::peak_rss_mb:/ {print $2}' "$log")
coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | awk '{print $2}')
echo "fuzz: executions ${executions:-?}"
echo "fuzz: coverage ${coverage:-?} edges"
echo "fuzz: peak memory ${peak:-?} MB"
exit "$status"
