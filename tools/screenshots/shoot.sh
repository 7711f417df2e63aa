#!/usr/bin/env bash
# Makes the README's screenshots: docs/launcher.png, title.png, scene.png, maze.png and
# battle.png, taken from a game played on the test platform (tools/screenshots/shoot.cpp).
#   tools/screenshots/shoot.sh [BUILD_DIR]     (default build-shots)
# Needs the game's build packages and ImageMagick. Running it twice writes the same bytes.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-shots}
command -v convert >/dev/null || { echo "screenshots: ImageMagick's convert is missing (tools/setup.sh test)" >&2; exit 1; }
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target lumietta_core lumietta_test_platform >/dev/null
libs="$(pkg-config --libs sdl2 SDL2_ttf SDL2_mixer fluidsynth fontconfig) $(pkg-config --libs x11 2>/dev/null || true)"
g++ -std=c++20 -O2 -I. -o "$build/shoot" tools/screenshots/shoot.cpp tests/support/maze_solver.cpp \
  "$build/liblumietta_test_platform.a" \
  -Wl,--whole-archive "$build/liblumietta_core.a" -Wl,--no-whole-archive $libs -ljpeg
frames=$build/screenshots
rm -rf "$frames"
mkdir -p "$frames" docs
"$build/shoot" "$frames"
for name in launcher title scene maze battle; do
  # No time stamps or other metadata: the same frames give the same files.
  convert "$frames/$name.ppm" -strip -define png:exclude-chunks=date,time "docs/$name.png"
done
echo "screenshots: docs/{launcher,title,scene,maze,battle}.png"
