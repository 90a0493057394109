#!/usr/bin/env bash
# Generates the locales the tests run under: de_DE.UTF-8, whose numbers use a
# decimal comma (every exported number must keep its decimal point), and
# zh_CN.GBK, whose terminal sends the checker its arguments in GBK.
set -euo pipefail
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
locale -a 2>/dev/null | grep -qix 'de_DE.utf8' || "${sudo[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
locale -a 2>/dev/null | grep -qix 'zh_CN.gbk' || "${sudo[@]}" localedef -i zh_CN -c -f GBK zh_CN.GBK
