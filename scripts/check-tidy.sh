#!/usr/bin/env bash
# Runs clang-tidy-14 with the checks of .clang-tidy over the core's sources and
# fails on any finding. The core is every layer of src/ but the checker (cli)
# and the window (ui) and any other layer that builds with Qt; the layers are
# read from src/*/, so a new one is checked as soon as it is added. The
# compiler's commands come from the build's compile_commands.json (the
# top-level CMakeLists.txt exports it); a layer that build leaves out (pdf
# without cairo) is named and skipped.
#   check-tidy.sh [BUILD [JOBS]]   BUILD defaults to build/, a configured
#   Release build; JOBS, the files checked at once, to the number of cores
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
jobs="${2:-$(nproc)}"
database="$build/compile_commands.json"
if [[ ! -f "$database" ]]; then
  echo "check-tidy: $database is missing; configure $build with cmake first" >&2
  exit 1
fi

files=()
for list in src/*/CMakeLists.txt; do
  folder=$(dirname "$list")
  layer=$(basename "$folder")
  [[ "$layer" == cli || "$layer" == ui ]] && continue
  sed 's/#.*//' "$list" | grep -qE 'find_package\(Qt|Qt6?::' && continue
  found=0
  for source in "$PWD/$folder"/*.cpp; do
    grep -qF "\"file\": \"$source\"" "$database" || continue
    files+=("$source")
    found=1
  done
  ((found)) || echo "check-tidy: src/$layer is not in $build; skipped"
done

# One clang-tidy per file, JOBS at once; a file's findings are printed
# together once it is done.
printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$jobs" sh -c 'out=$(clang-tidy-14 -p "$0" --quiet "$1" 2>&1) || { printf "%s\n" "$out"; exit 1; }' "$build" ||
  { echo "check-tidy: clang-tidy found faults in the core (see above)" >&2; exit 1; }
echo "check-tidy: no finding in ${#files[@]} files of the core."
