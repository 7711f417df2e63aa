#!/usr/bin/env bash
# Installs the Debian packages a mode needs, only those that are missing.
#   tools/setup.sh game    - build and run the game
#   tools/setup.sh test    - build and run the tests (adds Xvfb, clang for sanitizers/fuzzing)
#   tools/setup.sh assets  - regenerate pictures, maps, music and sounds from assets/
set -euo pipefail
mode=${1:-game}

game_pkgs=(g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libjpeg62-turbo-dev libfluidsynth-dev libfontconfig-dev fonts-ipafont-gothic timgm6mb-soundfont)
test_pkgs=(libgtest-dev libbenchmark-dev libpng-dev xvfb xdotool openbox imagemagick clang libclang-rt-14-dev
  desktop-file-utils appstream)
asset_pkgs=(imagemagick librsvg2-bin libjpeg-turbo-progs python3 sox fluidsynth)

case "$mode" in
  game) want=("${game_pkgs[@]}") ;;
  test) want=("${game_pkgs[@]}" "${test_pkgs[@]}") ;;
  assets) want=("${game_pkgs[@]}" "${asset_pkgs[@]}") ;;
  *) echo "usage: $0 game|test|assets" >&2; exit 2 ;;
esac

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
