#!/usr/bin/env bash
# Builds the data-file reader's fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs it for a bounded time,
# 60 s unless a number of seconds is given. Any finding fails the script and
# leaves the input in build-fuzz/artifacts/: make it a regular test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target datafile_fuzz

# New inputs go to build-fuzz/corpus; the seeds in fuzz/corpus stay as committed.
mkdir -p build-fuzz/corpus build-fuzz/artifacts
build-fuzz/datafile_fuzz -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 build-fuzz/corpus fuzz/corpus
