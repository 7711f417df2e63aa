#!/usr/bin/env bash
# Install what is missing, build, and run every test, and the web page in a browser; then the same tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test
# Every Mended/Kept marker in the code has its line in docs/quirks.md, and the other way round.
tools/quirks_check.sh
# Every C++ file is in the style of .clang-format (tools/format_check.sh --fix rewrites them).
tools/format_check.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIETTA_TESTS=ON >/dev/null
cmake --build build-test -j2
# The game is built from the seam's real side only: the test platform lives in a library that
# only the tests link.
if nm -C build-test/lumietta | grep -E 'TestPlatform|TestAudio|TestHang' >/dev/null; then
  echo "test.sh: the lumietta binary holds test-platform symbols" >&2
  exit 1
fi
(cd build-test && ctest --output-on-failure -j2 --timeout 600)

# The game as a web page, played in headless Chromium from the launcher to the first maze.
# The libraries it is built on are kept in ~/.cache/lumietta-web after the first build.
tests/web/run.sh

# The sanitizers and the fuzz targets share one clang build (tools/setup.sh test installs clang).
if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: no sanitizer run, no fuzzing" >&2
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-test-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIETTA_TESTS=ON \
  -DLUMIETTA_SANITIZE=ON -DLUMIETTA_FUZZ=ON -DLUMIETTA_BENCH=OFF >/dev/null
cmake --build build-test-asan -j2
# The install test wants a silent stderr: the leak checker keeps its list of suppressions to itself.
(cd build-test-asan && LSAN_OPTIONS=print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j2 --timeout 900)
FUZZ_BUILD=build-test-asan tools/fuzz.sh smoke
