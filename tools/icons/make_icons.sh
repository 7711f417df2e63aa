#!/usr/bin/env bash
# Draws the desktop icon dist/icons/<size>.png in every size the desktop entry installs, and
# the window's icon dist/icons/window.bmp, from
# tools/icons/icon.svg (the hero of cast.svg under the title's night sky). Each size is
# rendered from the vector art, not scaled from another size, so the small ones stay sharp.
# Needs python3, rsvg-convert (librsvg2-bin) and ImageMagick: `tools/setup.sh assets`.
# Running it twice writes the same bytes.
set -euo pipefail
cd "$(dirname "$0")/../.."
for tool in python3 rsvg-convert convert; do
  command -v "$tool" >/dev/null || { echo "icons: $tool is missing (run tools/setup.sh assets)" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# librsvg does not follow gradients into cast.svg: the art tools copy the cast in first.
PYTHONDONTWRITEBYTECODE=1 python3 - "$tmp/icon.svg" <<'PY'
import sys
sys.path.insert(0, 'tools/art')
import svg
with open('tools/icons/icon.svg', encoding='utf-8') as f:
    text = svg.inline(f.read())
with open(sys.argv[1], 'w', encoding='utf-8') as f:
    f.write(text)
PY
mkdir -p dist/icons
for size in 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" -o "$tmp/$size.png" "$tmp/icon.svg"
  # No time stamps or other metadata: the same art gives the same file.
  convert "$tmp/$size.png" -strip -define png:exclude-chunks=date,time "PNG32:dist/icons/$size.png"
done
# The window's own icon, read by the game itself (SDL reads bitmaps, alpha and all).
convert "$tmp/64.png" -strip -define bmp:format=bmp4 "BMP:dist/icons/window.bmp"
echo "icons: dist/icons/{32,48,64,128,256}.png, dist/icons/window.bmp"
