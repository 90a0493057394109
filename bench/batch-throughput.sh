#!/usr/bin/env bash
# Times korvane-check --batch end to end, JSON in and out, on N varied designs
# (200,000 unless given) and prints designs per second.
set -euo pipefail
checker=${CHECKER:-build/src/cli/korvane-check}
count=${1:-200000}
input=$(mktemp)
trap 'rm -f "$input"' EXIT
awk -v n="$count" 'BEGIN {
  split("Ⅱ区 Ⅲ区 Ⅳ区 Ⅴ区 Ⅵ区 Ⅶ区", zones, " ")
  for (i = 0; i < n; i++)
    printf "{\"slabThickness\": \"%.3f\", \"naturalZone\": \"%s\", \"steelFibre\": %d, \"fibreVolumeFraction\": \"0.008\", \"fibreLength\": \"60\", \"fibreDiameter\": \"1\"}\n",
      0.15 + (i % 250) / 1000, zones[i % 6 + 1], i % 2
}' > "$input"
start=$(date +%s.%N)
"$checker" --batch < "$input" > /dev/null
end=$(date +%s.%N)
awk -v n="$count" -v s="$start" -v e="$end" 'BEGIN { printf "%d designs in %.3f s: %.0f designs per second\n", n, e - s, n / (e - s) }'
