#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each in turn for its
# share of a bounded time, 60 s in all unless a number of seconds is given:
# the data-file reader, the survey reader, the batch line, the complete
# report's cover through both writers, and the 2011 check's inputs. Any finding
# fails the script and leaves the input in build-fuzz/artifacts/: make it a
# regular test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

# Each fuzzer with its committed seeds.
targets=(datafile_fuzz:fuzz/corpus survey_fuzz:fuzz/corpus-survey batch_line_fuzz:fuzz/corpus-batch
  cover_fuzz:fuzz/corpus-cover jtg2011_fuzz:fuzz/corpus-2011)
share=$((seconds / ${#targets[@]}))

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]%%:*}"

# The font stack's process-wide caches under the PDF writer are no leak.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-font-stack.supp:print_suppressions=0

# New inputs go to build-fuzz/corpus-TARGET; the seeds stay as committed.
for target in "${targets[@]}"; do
  name=${target%%:*}
  seeds=${target#*:}
  mkdir -p "build-fuzz/corpus-$name" build-fuzz/artifacts
  "build-fuzz/$name" -max_total_time="$share" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 "build-fuzz/corpus-$name" "$seeds"
done
