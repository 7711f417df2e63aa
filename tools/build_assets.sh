#!/usr/bin/env bash
# Regenerates every piece of generated game data from assets/: pictures and sprites (pic/,
# app/form_data/*.sdib), maps (map/), music (bgm/) and sound effects (app/form_data/se*.wav).
# Deterministic: running it twice changes no byte. `tools/setup.sh assets` installs its tools.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh assets
export PYTHONDONTWRITEBYTECODE=1
tools/art/build.sh "$@"
python3 tools/maps/make_maps.py
python3 tools/music/make_music.py
python3 tools/sfx/make_sfx.py
git status --short -- pic map bgm app/form_data
