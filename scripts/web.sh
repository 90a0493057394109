#!/usr/bin/env bash
# Builds the page as one file, build/web/korvane.html, with the engine
# compiled to WebAssembly inside it: copy it to any computer and open it in a
# browser, from disk or from any static web server.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-deps.sh build-essential cmake libfast-float-dev libfmt-dev "${web_packages[@]}"

# Debian's emscripten runs its JavaScript tools with whatever node is on PATH
# and needs the modules Debian keeps for its own node (acorn and others).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j "$(nproc)" --target korvane-module korvane_manual

# The page's tools, exactly as the lockfile names them; again only when it changed.
if ! cmp -s web/package-lock.json web/node_modules/.korvane-lock 2>/dev/null; then
  (cd web && npm ci --no-audit --no-fund --loglevel=error)
  cp web/package-lock.json web/node_modules/.korvane-lock
fi
(cd web && npx tsc --noEmit -p .)
mkdir -p build/web
node web/build.mjs build-web/web/module/korvane-module.js build-web/doc/korvane.1.html build/web/korvane.html
echo "The page: build/web/korvane.html ($(stat -c %s build/web/korvane.html) bytes)"
