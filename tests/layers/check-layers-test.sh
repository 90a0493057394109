#!/usr/bin/env bash
# scripts/check-layers.sh on a scratch tree of three layers (text, calc above
# it, report above calc), a program folder linking report and the page's
# module (web/module) linking calc: each row adds one include and says whether
# the check must refuse it.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree"/src/{text,calc,report,web} "$tree"/web/module
echo 'korvane_layer(text SOURCES Utf8.cpp)' >"$tree/src/text/CMakeLists.txt"
printf 'korvane_layer(calc\n  SOURCES Stage.cpp # BELOW report\n  BELOW text)\n' >"$tree/src/calc/CMakeLists.txt"
echo 'korvane_layer(report SOURCES Chart.cpp BELOW calc)' >"$tree/src/report/CMakeLists.txt"
printf 'add_executable(web Page.cpp)\ntarget_link_libraries(web PRIVATE korvane_report)\n' >"$tree/src/web/CMakeLists.txt"
printf 'add_executable(module Module.cpp)\ntarget_link_libraries(module PRIVATE korvane_calc)\n' >"$tree/web/module/CMakeLists.txt"

failures=0
while IFS='|' read -r file include verdict; do
  [[ "$file" == */* && "$file" != web/module/* ]] && file="src/$file"
  printf '#include "Own.h"\n%s\n' "$include" >"$tree/$file"
  if bash "$check" "$tree" >/dev/null 2>"$tree/errors"; then outcome=passes; else outcome=fails; fi
  if [[ "$outcome" != "$verdict" ]] || { [[ "$verdict" == fails ]] && ! grep -q "$file:2:" "$tree/errors"; }; then
    echo "FAIL: $include in $file $outcome, should $verdict at line 2:" >&2
    cat "$tree/errors" >&2
    failures=$((failures + 1))
  fi
  rm "$tree/$file"
done <<'ROWS'
calc/Stage.cpp|#include "../report/Chart.h"|fails
calc/Stage.cpp|#include "report/Chart.h"|fails
calc/Stage.cpp|#include <report/Chart.h>|fails
calc/Stage.cpp|#include "sub/../../report/Chart.h"|fails
text/Utf8.cpp|#include "calc/Stage.h"|fails
calc/Stage.cpp|#include "text/Utf8.h"|passes
report/Chart.cpp|#include "text/Utf8.h"|passes
web/Page.cpp|#include "calc/Stage.h"|passes
web/Page.cpp|#include "../calc/Stage.h"|fails
calc/Stage.cpp|#include <cmath>|passes
web/module/Module.cpp|#include "text/Utf8.h"|passes
web/module/Module.cpp|#include "report/Chart.h"|fails
web/module/Module.cpp|#include "../../src/report/Chart.h"|fails
ROWS
exit $((failures > 0))
