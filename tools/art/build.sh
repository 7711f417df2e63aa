#!/usr/bin/env bash
# Regenerates every picture of the game from assets/art/:
#   pic/lmza1.bmp (tile sheet), pic/*.jpg, pic/vaz_gbc.bmp, app/form_data/*.sdib
# Needs python3, rsvg-convert (librsvg2-bin) and cjpeg/djpeg (libjpeg-turbo-progs):
# `tools/setup.sh assets` installs them. Running it twice writes the same bytes.
# `tools/art/build.sh --contact` also draws the review sheet build-art/contact.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
for tool in python3 rsvg-convert cjpeg djpeg; do
  command -v "$tool" >/dev/null || { echo "art: $tool is missing (run tools/setup.sh assets)" >&2; exit 1; }
done
export PYTHONDONTWRITEBYTECODE=1
python3 tools/art/make_tiles.py
python3 tools/art/make_pictures.py
if [ "${1:-}" = "--contact" ]; then
  python3 tools/art/contact_sheet.py build-art/contact.png
  echo "contact sheet: build-art/contact.png"
fi
