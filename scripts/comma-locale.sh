#!/usr/bin/env bash
# Generates de_DE.UTF-8, the decimal-comma locale under which the tests check
# that every exported number keeps its decimal point.
set -euo pipefail
locale -a 2>/dev/null | grep -qix 'de_DE.utf8' && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
