#!/usr/bin/env bash
# Builds the whole tree with clang (build-clang-all/) and runs its tests, and
# the core libraries with emscripten in build-web/, the folder of the page's
# module (scripts/web.sh then has nothing left to build); then runs one program over
# each core: in node for the browser's build. Every output must equal the same
# program's built with g++ against build/ (scripts/test.sh builds that first),
# and the clang build must agree with it on every bit of the formulas.
set -euo pipefail
cd "$(dirname "$0")/.."
# emcc's JavaScript optimiser needs Debian's acorn, which a node from outside
# Debian does not look for.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
jobs=$(nproc)

CC=clang CXX=clang++ cmake -S . -B build-clang-all -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-clang-all -j "$jobs"
ctest --test-dir build-clang-all --output-on-failure -j "$jobs"
bash scripts/compare-builds.sh build build-clang-all
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j "$jobs"

layers=(report2011 report datafile jtg2011 calc input fileio text)
smoke() {
  local compiler=$1 build=$2 output=$3 flags=()
  shift 3
  for layer in "${layers[@]}"; do flags+=(-I "$build/layers/$layer"); done
  "$compiler" -std=c++20 -O2 "$@" tests/wasm/CoreSmoke.cpp -I tests "${flags[@]}" \
    $(for layer in "${layers[@]}"; do echo "$build/src/$layer/libkorvane_$layer.a"; done) -o "$output"
}
smoke g++ build build-clang-all/core-smoke-gcc
smoke clang++ build-clang-all build-clang-all/core-smoke-clang
# One file with the module inside: this emscripten's loader would fetch() a
# separate .wasm by path, which node 18 and later cannot.
smoke em++ build-web build-web/core-smoke.js -fwasm-exceptions -sSINGLE_FILE=1

build-clang-all/core-smoke-gcc >build-clang-all/core-smoke.gcc.txt
build-clang-all/core-smoke-clang >build-clang-all/core-smoke.clang.txt
node build-web/core-smoke.js >build-web/core-smoke.wasm.txt
diff build-clang-all/core-smoke.gcc.txt build-clang-all/core-smoke.clang.txt
diff build-clang-all/core-smoke.gcc.txt build-web/core-smoke.wasm.txt
echo "The core built with clang and with emscripten prints what the g++ build prints."
