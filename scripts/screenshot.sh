#!/usr/bin/env bash
# Starts the window under Xvfb and saves screenshots as PNGs: the main window
# alone (default build/korvane.png), then the whole screen with the results
# view open beside it (…-results.png), the axle-load dialog (…-axle.png) and
# its vehicle picker (…-vehicles.png) and the manual (…-manual.png); then the
# browser page at 1366×768 (…-page.png) and with its help open (…-page-help.png).
set -euo pipefail
cd "$(dirname "$0")/.."

# Waits until a window with this exact title is mapped and prints its id.
window_id() {
  local title=$1 id=
  for _ in $(seq 100); do
    id=$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$title\"" 'index($0, t) {print $1; exit}')
    [ -n "$id" ] && xwininfo -id "$id" | grep -q 'IsViewable' && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Runs inside the virtual display.
capture() {
  local out=$1 base=${1%.png}
  build/src/ui/korvane &
  local pid=$!
  trap 'kill "$pid" 2>/dev/null || true' RETURN
  local id
  if ! id=$(window_id "Korvane   JTG D40-2002"); then
    echo "The window did not appear." >&2
    return 1
  fi
  # No window manager gives the window the focus under Xvfb: give it, so
  # that the shot shows the focused control as a user sees it.
  xdotool windowfocus --sync "$id"
  sleep 0.5  # let the first paint finish
  import -window "$id" "$out"

  xdotool windowfocus --sync "$id" key ctrl+d
  window_id "计算结果与板厚设计" >/dev/null || { echo "The results view did not appear." >&2; return 1; }
  sleep 0.5
  import -window root "$base-results.png"

  xdotool windowfocus --sync "$id" key ctrl+l
  local axle
  axle=$(window_id "轴载换算") || { echo "The axle-load dialog did not appear." >&2; return 1; }
  # Three axle groups typed as a user would, the last with a bad count.
  local row
  for row in "CA10B 60.85 300" "JN150 101.6 120" "SX161 130 8o"; do
    set -- $row
    xdotool mousemove --window "$axle" 50 397 click 1  # 添加行
    xdotool type --delay 20 "$1"
    xdotool key Tab Tab
    xdotool type --delay 20 "$2"
    xdotool key Tab
    xdotool type --delay 20 "$3"
    xdotool key Return
  done
  xdotool mousemove --window "$axle" 60 62 click 1  # off the bad row, so its mark shows
  sleep 0.5
  import -window "$axle" "$base-axle.png"

  # 按车型添加: the library filtered as typed, with a count.
  xdotool mousemove --window "$axle" 222 397 click 1
  local picker
  picker=$(window_id "按车型添加") || { echo "The vehicle picker did not appear." >&2; return 1; }
  xdotool type --delay 20 "jn"
  xdotool key Return
  xdotool type --delay 20 "260"
  sleep 0.5
  import -window "$picker" "$base-vehicles.png"

  xdotool key Escape
  xdotool windowfocus --sync "$id" key F1
  local manual
  manual=$(window_id "Korvane 使用说明") || { echo "The manual did not appear." >&2; return 1; }
  sleep 0.5
  import -window "$manual" "$base-manual.png"
}
if [ "${1:-}" = --inside ]; then
  capture "$2"
  exit
fi

out=${1:-build/korvane.png}
source scripts/packages.sh
bash scripts/install-deps.sh "${build_packages[@]}" "${run_packages[@]}" xvfb xauth x11-utils imagemagick xdotool

cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target korvane >/dev/null
mkdir -p "$(dirname "$out")"

# KORVANE_SCREEN=1366x768 for a laptop's screen; QT_SCALE_FACTOR=1.5 passes through.
xvfb-run -a -s "-screen 0 ${KORVANE_SCREEN:-1600x900}x24 -dpi 96" bash scripts/screenshot.sh --inside "$out"
bash scripts/web.sh >/dev/null
node web/screenshot.mjs "${out%.png}-page.png"
echo "Screenshots: $out ${out%.png}-results.png ${out%.png}-axle.png ${out%.png}-vehicles.png ${out%.png}-manual.png" \
  "${out%.png}-page.png ${out%.png}-page-help.png"
