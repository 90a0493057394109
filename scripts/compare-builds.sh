#!/usr/bin/env bash
# Runs the bit-for-bit dump of a sweep of designs in two build folders and
# fails when any value differs in any bit.
set -euo pipefail
a="$1/tests/calc/calc_bit_dump"
b="$2/tests/calc/calc_bit_dump"
if cmp -s <("$a") <("$b"); then
  echo "Builds $1 and $2 agree on every bit of $("$a" | wc -l) designs."
else
  echo "Builds $1 and $2 differ:" >&2
  diff <("$a") <("$b") | head -n 20 >&2
  exit 1
fi
