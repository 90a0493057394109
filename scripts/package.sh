#!/usr/bin/env bash
# Builds the Debian package korvane_<version>_<arch>.deb in build/, with the
# browser page in it, and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-deps.sh "${build_packages[@]}" "${package_packages[@]}"

bash scripts/web.sh >/dev/null
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKORVANE_WEB_PAGE="$PWD/build/web/korvane.html" >/dev/null
cmake --build build -j "$(nproc)" --target korvane korvane-check korvane_desktop_files korvane_manual_pages >/dev/null
(cd build && cpack -G DEB >/dev/null)
ls build/korvane_*.deb
