#!/usr/bin/env bash
# Rebuilds all art into a scratch tree and compares it byte for byte with the committed files.
# Exits 0 when they match, 1 when a source changed without rebuilding (or the build is not
# deterministic), 77 when the generator tools are not installed (nothing checked).
set -euo pipefail
cd "$(dirname "$0")/../.."
for tool in python3 rsvg-convert cjpeg djpeg; do
  command -v "$tool" >/dev/null || { echo "art check skipped: $tool is missing"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -p "$out/pic" "$out/app/form_data"
ART_OUT="$out" PYTHONDONTWRITEBYTECODE=1 tools/art/build.sh
status=0
for f in pic/lmza1.bmp pic/lmza_t1.jpg pic/lmza_s1x.jpg pic/lmza_s2x.jpg pic/lmza_s3x.jpg \
         pic/lmza_s4x.jpg pic/lmza_s5x.jpg pic/vaz_b.jpg pic/vaz_gbc.bmp \
         app/form_data/ruzav0.sdib app/form_data/ruzav1.sdib app/form_data/gold.sdib app/form_data/mist2.sdib; do
  cmp -s "$f" "$out/$f" || { echo "art check: $f differs from a fresh build"; status=1; }
done
[ $status -eq 0 ] && echo "art check: 13 files match a fresh build"
exit $status
