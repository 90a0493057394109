#!/usr/bin/env bash
# Fails when a C++ file of the tree is not as clang-format-14 lays it out
# under .clang-format; `clang-format-14 -i FILE` formats it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --style=file --dry-run --Werror
