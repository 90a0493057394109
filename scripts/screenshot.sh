#!/usr/bin/env bash
# Starts the window under Xvfb and saves a screenshot of it as a PNG
# (default: build/korvane.png).
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs inside the virtual display: wait until the window is mapped, then
# capture exactly its area.
capture() {
  local out=$1
  build/src/ui/korvane &
  local pid=$!
  local id=
  for _ in $(seq 100); do
    id=$(xwininfo -root -tree 2>/dev/null | awk '/"Korvane   JTG D40-2002"/ {print $1; exit}')
    [ -n "$id" ] && xwininfo -id "$id" | grep -q 'IsViewable' && break
    id=
    sleep 0.1
  done
  if [ -z "$id" ]; then
    kill "$pid"
    echo "The window did not appear." >&2
    return 1
  fi
  sleep 0.5  # let the first paint finish
  import -window "$id" "$out"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
if [ "${1:-}" = --inside ]; then
  capture "$2"
  exit
fi

out=${1:-build/korvane.png}
source scripts/packages.sh
bash scripts/install-deps.sh "${build_packages[@]}" "${run_packages[@]}" xvfb xauth x11-utils imagemagick

cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target korvane >/dev/null
mkdir -p "$(dirname "$out")"

xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" bash scripts/screenshot.sh --inside "$out"
echo "Screenshot: $out"
