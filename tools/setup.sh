#!/usr/bin/env bash
# Installs the Debian packages a mode needs, only those that are missing.
#   tools/setup.sh game    - build and run the game
#   tools/setup.sh test    - build and run the tests and tools/frame_costs.sh (adds Xvfb, clang
#                            for sanitizers and fuzzing, the Debian package's tools)
#   tools/setup.sh assets  - regenerate pictures, maps, music and sounds from assets/
set -euo pipefail
mode=${1:-game}

game_pkgs=(g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libjpeg-dev libfluidsynth-dev libfontconfig-dev fonts-ipafont-gothic timgm6mb-soundfont)
test_pkgs=(libgtest-dev libbenchmark-dev libpng-dev xvfb xdotool imagemagick clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file time clang-format)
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

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "tools/setup.sh: these Debian packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root, and sudo is not installed. As root, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "then run this again." >&2
    exit 1
  fi
  sudo=sudo
fi

# Another package manager at work (an unattended upgrade, a software centre) holds dpkg's
# lock: wait for it, up to ten minutes, instead of failing at once.
apt_get() {
  local log waited=0
  log=$(mktemp)
  while ! $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$log"; do
    if grep -qE 'Could not get lock|Unable to lock|is another process using it' "$log" && [ "$waited" -lt 600 ]; then
      [ "$waited" -eq 0 ] && echo "Waiting for another package manager to finish..." >&2
      sleep 5
      waited=$((waited + 5))
      continue
    fi
    cat "$log" >&2
    rm -f "$log"
    return 1
  done
  rm -f "$log"
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
