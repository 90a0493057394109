#!/usr/bin/env bash
# Builds the program and starts its window. Without a display it says so and
# points to the headless checker.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-deps.sh "${build_packages[@]}" "${run_packages[@]}"
# The window's font, unless the machine has it from elsewhere.
if ! command -v fc-list >/dev/null || [ -z "$(fc-list 'Noto Sans CJK SC' 2>/dev/null)" ]; then
  bash scripts/install-deps.sh "${cjk_font_packages[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cmake --build build -j "$(nproc)" --target korvane-check >/dev/null
  echo "No display here: check a design headless with build/src/cli/korvane-check (see build/src/cli/korvane-check --help)."
  exit 1
fi
cmake --build build -j "$(nproc)" --target korvane
exec build/src/ui/korvane
