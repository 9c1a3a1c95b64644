#!/usr/bin/env bash
# Runs every test: installs what is missing, checks the layering and the formatting, then builds
# (warnings fatal) and runs the whole suite twice, once as shipped and once under AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs the server's fuzz targets for a few seconds each in
# between.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

echo "== source checks"
bash scripts/check-source.sh

run_suite() {
  local name=$1; shift
  echo "== $name build"
  cmake -S . -B "build/$name" -G Ninja -DTOPTEN_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
  cmake --build "build/$name" -j "$jobs"
  echo "== $name tests"
  ctest --test-dir "build/$name" --output-on-failure -j "$jobs" --timeout 600
}

# Line tables only (-g1): enough for a sanitizer's or a debugger's stack trace with file and line,
# at a third of the disk that full debug information takes, since CI's disk is shared.
run_suite release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
if [ -x build/release/tools/topten-content ]; then
  echo "== content lint"
  build/release/tools/topten-content lint content
fi
# The browser build and its tests: the suite's text tables and the fetch transport's address
# rules as WebAssembly under node, then the game in headless Chromium. The first run builds the
# libraries into a cache outside the clone.
if command -v em++ >/dev/null && command -v chromium >/dev/null && [ -x /usr/bin/python3 ]; then
  echo "== browser build"
  TOPTEN_WARNINGS_AS_ERRORS=ON bash scripts/web.sh --build-only
  echo "== browser tests"
  node build/web/app/web/web-tests.js --gtest_brief=1
  /usr/bin/python3 scripts/web/test.py --site build/web/app/web \
    --server build/release/server/topten-server --content content \
    --screenshots build/web/screenshots
  /usr/bin/python3 scripts/web/a11y_test.py --site build/web/app/web \
    --server build/release/server/topten-server --content content \
    --screenshots build/web/screenshots
else
  echo "== browser tests skipped: emscripten or chromium is not installed"
fi
# libFuzzer comes with clang; without it the fuzz targets are skipped, as the browser tests are.
if command -v clang++ >/dev/null; then
  echo "== server fuzz targets"
  bash fuzz/run.sh
else
  echo "== server fuzz targets skipped: clang is not installed"
fi
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTOPTEN_SANITIZE=ON
