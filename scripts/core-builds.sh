#!/usr/bin/env bash
# Builds the core libraries with clang (build-clang/) and with emscripten
# (build-wasm/), and runs one program over each: in node for the browser's
# build. Every output must equal the same program's built with g++ against
# build/ (scripts/test.sh builds that first).
set -euo pipefail
cd "$(dirname "$0")/.."
# emcc's JavaScript optimiser needs Debian's acorn, which a node from outside
# Debian does not look for.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
jobs=$(nproc)

CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DKORVANE_CORE_ONLY=ON >/dev/null
cmake --build build-clang -j "$jobs"
emcmake cmake -S . -B build-wasm -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-wasm -j "$jobs"

layers=(report datafile calc input fileio text)
smoke() {
  local compiler=$1 build=$2 output=$3 flags=()
  shift 3
  for layer in "${layers[@]}"; do flags+=(-I "$build/layers/$layer"); done
  "$compiler" -std=c++20 -O2 "$@" tests/wasm/CoreSmoke.cpp "${flags[@]}" \
    $(for layer in "${layers[@]}"; do echo "$build/src/$layer/libkorvane_$layer.a"; done) -o "$output"
}
smoke g++ build build-clang/core-smoke-gcc
smoke clang++ build-clang build-clang/core-smoke-clang
# One file with the module inside: this emscripten's loader would fetch() a
# separate .wasm by path, which node 18 and later cannot.
smoke em++ build-wasm build-wasm/core-smoke.js -fwasm-exceptions -sSINGLE_FILE=1

build-clang/core-smoke-gcc >build-clang/core-smoke.gcc.txt
build-clang/core-smoke-clang >build-clang/core-smoke.clang.txt
node build-wasm/core-smoke.js >build-wasm/core-smoke.wasm.txt
diff build-clang/core-smoke.gcc.txt build-clang/core-smoke.clang.txt
diff build-clang/core-smoke.gcc.txt build-wasm/core-smoke.wasm.txt
echo "The core built with clang and with emscripten prints what the g++ build prints."
