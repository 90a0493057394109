#!/usr/bin/env bash
# Fails when a file of a layer (a folder of src/), or of the page's module
# (web/module, above the layers), includes what its library does not link: a
# quoted include that climbs out of its folder ("../report/X.h"), or one that
# names a layer ("report/X.h") that is neither its own nor linked by it,
# directly or through the layers it links. The links are read from each
# folder's CMakeLists.txt (korvane_layer's BELOW list and
# target_link_libraries), so the check follows the layers as they are added.
#   check-layers.sh [ROOT]   ROOT defaults to the repository
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

declare -A links=() folders=()
layers=()   # what an include may name: the folders of src/
checked=()  # what is checked: the layers and the module
for list in src/*/CMakeLists.txt web/module/CMakeLists.txt; do
  [[ -f "$list" ]] || continue
  folder=$(dirname "$list")
  if [[ "$folder" == src/* ]]; then
    layer=$(basename "$folder")
    layers+=("$layer")
  else
    layer="$folder"
  fi
  checked+=("$layer")
  folders[$layer]="$folder"
  # One line without comments, so that a call may span lines.
  text=$(sed 's/#.*//' "$list" | tr '\n' ' ')
  linked=""
  while read -r call; do
    [[ -z "$call" ]] && continue
    below="${call#*BELOW}"
    [[ "$below" == "$call" ]] && continue
    linked+=" $(sed -E 's/\b(SOURCES)\b.*//; s/[()]//g' <<<"$below")"
  done < <(grep -oE 'korvane_layer\([^)]*\)' <<<"$text" || true)
  while read -r call; do
    [[ -z "$call" ]] && continue
    # Every korvane_ library after the target's own name.
    linked+=" $(sed -E 's/^target_link_libraries\(\s*\S+//' <<<"$call" | { grep -oE '\bkorvane_[A-Za-z0-9_]+' || true; } | sed 's/^korvane_//' | tr '\n' ' ')"
  done < <(grep -oE 'target_link_libraries\([^)]*\)' <<<"$text" || true)
  links[$layer]="$linked"
done

is_layer() {
  local name
  for name in "${layers[@]}"; do [[ "$name" == "$1" ]] && return 0; done
  return 1
}

# The layers a layer reaches: itself and everything below it.
reach() {
  local -A seen=()
  local todo=("$1") layer below
  while ((${#todo[@]})); do
    layer="${todo[-1]}"
    unset 'todo[-1]'
    [[ -n "${seen[$layer]:-}" ]] && continue
    seen[$layer]=1
    for below in ${links[$layer]:-}; do is_layer "$below" && todo+=("$below"); done
  done
  echo "${!seen[@]}"
}

faults=0
for layer in "${checked[@]}"; do
  folder="${folders[$layer]}"
  reachable=" $(reach "$layer") "
  while IFS=: read -r file line include; do
    target=$(sed -E 's/^\s*#\s*include\s*["<]([^">]*)[">].*/\1/' <<<"$include")
    quoted=$(grep -qE '^\s*#\s*include\s*"' <<<"$include" && echo yes || true)
    first="${target%%/*}"
    if [[ -n "$quoted" && "/$target/" == */../* ]]; then
      echo "$file:$line: \"$target\" climbs out of $folder; include a layer by its name" >&2
      faults=$((faults + 1))
    elif [[ "$target" == */* ]] && is_layer "$first" && [[ "$reachable" != *" $first "* ]]; then
      echo "$file:$line: \"$target\" is in the layer $first, which $folder does not link" >&2
      faults=$((faults + 1))
    fi
  done < <(grep -rnE '^\s*#\s*include\s*["<]' "$folder" --include='*.cpp' --include='*.h' --include='*.cc' --include='*.hpp' || true)
done

if ((faults)); then
  echo "check-layers: $faults include(s) reach past the layers their library links" >&2
  exit 1
fi
echo "check-layers: every include of ${#layers[@]} layers and the page's module stays within what its library links."
