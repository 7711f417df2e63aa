#!/usr/bin/env bash
# Install what is missing, build, and run every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIETTA_TESTS=ON >/dev/null
cmake --build build-test -j2
cd build-test
ctest --output-on-failure -j2 --timeout 600
