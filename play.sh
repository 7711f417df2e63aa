#!/usr/bin/env bash
# Install what is missing, build, and start the game from the repository root.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh game
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLUMIETTA_TESTS=OFF >/dev/null
cmake --build build -j2 --target lumietta
exec ./build/lumietta "$@"
