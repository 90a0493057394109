#!/usr/bin/env bash
# Builds and runs every test: the plain Release build with g++, clang-tidy over
# its core, the whole tree again with clang, the browser page in chromium
# against its checker, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-deps.sh "${build_packages[@]}" "${test_packages[@]}" "${run_packages[@]}" "${cjk_font_packages[@]}" \
  "${package_packages[@]}" "${web_packages[@]}"

bash scripts/comma-locale.sh
bash scripts/check-format.sh
bash scripts/check-layers.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-font-stack.supp:print_suppressions=0

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"
bash scripts/check-tidy.sh build "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# The whole tree with clang, its tests and bits against this build; the core
# with emscripten.
bash scripts/core-builds.sh

bash scripts/web.sh
# A test that hangs fails after ten minutes rather than holding CI to its limit.
KORVANE_CHECK=$PWD/build/src/cli/korvane-check node --test --test-timeout=600000 web/tests/

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
bash scripts/fuzz.sh 60

# Release and the unoptimised sanitized build must agree on every bit.
bash scripts/compare-builds.sh build build-sanitize

bash scripts/check-package.sh
echo "All tests passed."
