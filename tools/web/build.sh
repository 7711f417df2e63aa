#!/usr/bin/env bash
# Builds the game as a web page in build-web/: index.html, the game's .js/.wasm/.data, the
# synthesiser module and a LICENSES page. Installs what it needs from Debian and npm, and
# builds the C libraries from Debian's source packages once, into a cache outside the clone
# (${XDG_CACHE_HOME:-~/.cache}/lumietta-web, one folder per set of versions), so that a
# fresh clone on the same machine builds in a few minutes.
#
# Serve it with:  python3 -m http.server --directory build-web 8000
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build-web
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/lumietta-web
sudo_if_needed() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }
say() { echo "web build: $*" >&2; }

# --- Tools from Debian ------------------------------------------------------------------------
need=()
for pair in emcc:emscripten node:nodejs npm:npm dpkg-source:dpkg-dev g++:g++ cmake:cmake pyftsubset:fonttools; do
  command -v "${pair%%:*}" >/dev/null || need+=("${pair#*:}")
done
[[ -f /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf ]] || need+=(fonts-ipafont-gothic)
[[ -f /usr/share/sounds/sf2/TimGM6mb.sf2 ]] || need+=(timgm6mb-soundfont)
if ((${#need[@]})); then
  say "installing ${need[*]}"
  sudo_if_needed apt-get update -qq
  sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
# The libraries' sources come from Debian's archive too, which needs a deb-src entry.
if ! apt-cache showsrc --only-source libsdl2 2>/dev/null | grep -q '^Version:'; then
  say "adding Debian's source packages to apt"
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$codename" | sudo_if_needed tee /etc/apt/sources.list.d/lumietta-web-src.sources >/dev/null
  sudo_if_needed apt-get update -qq
fi
# Debian's emscripten finds its JavaScript parser (acorn) among Debian's node modules.
export NODE_PATH=/usr/share/nodejs

# --- The C libraries, once per set of versions ----------------------------------------------------
versions=$(emcc --version | sed -n 1p)
for src in libsdl2 libsdl2-ttf libsdl2-mixer freetype libjpeg-turbo; do
  versions+=" $src $(apt-cache showsrc --only-source "$src" | sed -n 's/^Version: //p' | sort -V | tail -n1)"
done
libs_key=$(printf '%s\n' "$versions" | cat - "$root/tools/web/libs.sh" | sha256sum | cut -c1-16)
prefix=$cache_root/libs-$libs_key
if [[ ! -e $prefix/.complete ]]; then
  say "building the libraries into $prefix (once; a few minutes)"
  mkdir -p "$cache_root"
  bash "$root/tools/web/libs.sh" "$prefix"
  touch "$prefix/.complete"
fi

# --- npm: the synthesiser module (shipped) and the test's browser driver ----------------------
npm_key=$(cat "$root/tools/web/package.json" "$root/tools/web/package-lock.json" | sha256sum | cut -c1-16)
npm_dir=$cache_root/npm-$npm_key
if [[ ! -e $npm_dir/.complete ]]; then
  say "installing from npm into $npm_dir"
  rm -rf "$npm_dir"
  mkdir -p "$npm_dir"
  cp "$root/tools/web/package.json" "$root/tools/web/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
  touch "$npm_dir/.complete"
fi
fluid_js=$npm_dir/node_modules/js-synthesizer/externals/libfluidsynth-2.3.0.js

# --- The page's data ------------------------------------------------------------------------
work=$out/.work
mkdir -p "$work/tables" "$out"
g++ -O2 -o "$work/cp932_tables" "$root/tools/web/cp932_tables.cpp"
"$work/cp932_tables" "$work/tables" >/dev/null

data=$work/data
rm -rf "$data"
mkdir -p "$data/fonts" "$data/usr/share/sounds/sf2"
(cd "$root" && find pic map bgm -type f \( -name '*.bmp' -o -name '*.jpg' -o -name '*.lzm' -o -name '*.mid' \) \
  -exec cp --parents {} "$data/" \;)
cp /usr/share/sounds/sf2/TimGM6mb.sf2 "$data/usr/share/sounds/sf2/"
# The face cut down to the characters the game can draw: every character in its sources
# (the story, the screens, the launcher) and all of printable ASCII.
python3 "$root/tools/web/game_chars.py" "$root" >"$work/chars.txt"
pyftsubset /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf --text-file="$work/chars.txt" \
  --output-file="$data/fonts/ipagp.ttf"

# --- The game -------------------------------------------------------------------------------------
say "building the game"
emcmake cmake -S "$root" -B "$work/cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
  -DLUMIETTA_WEB_TABLES="$work/tables" -DLUMIETTA_WEB_DATA="$data" >"$work/configure.log" 2>&1 ||
  { tail -n 30 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/cmake" -j2 >"$work/build.log" 2>&1 || { grep -E 'error|Error' "$work/build.log" | head -n 30 >&2; exit 1; }

cp "$work/cmake/lumietta.js" "$work/cmake/lumietta.wasm" "$work/cmake/lumietta.data" "$out/"
cp "$root"/media/web/page/{index.html,page.js,start.js,page.css} "$out/"
cp "$fluid_js" "$out/"
python3 "$root/tools/web/licenses.py" "$root" "$npm_dir" "$prefix/licenses" >"$out/LICENSES.html"
echo "$npm_dir" >"$work/npm_dir"  # for the browser test

say "done: $out ($(du -sh --exclude=.work "$out" | cut -f1))"
