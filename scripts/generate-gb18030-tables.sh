#!/usr/bin/env bash
# Regenerates src/text/Gb18030Tables.cpp from this machine's glibc iconv. Run
# by hand after checking the converters; the build only compiles the result.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra -I src -I tests tools/GenerateGb18030Tables.cpp -o "$work/generate"
"$work/generate" >"$work/Gb18030Tables.cpp"
clang-format-14 --style=file --assume-filename=src/text/Gb18030Tables.cpp <"$work/Gb18030Tables.cpp" \
  >src/text/Gb18030Tables.cpp
