#!/usr/bin/env bash
# Builds the C libraries the game links, for WebAssembly, from Debian's own source packages:
# SDL2, FreeType, SDL2_ttf, SDL2_mixer (wave files only) and libjpeg-turbo (without SIMD).
# Usage: libs.sh PREFIX. Installs into PREFIX; the caller keeps PREFIX between runs.
set -euo pipefail
prefix=$1
work=$prefix.work
mkdir -p "$work/src" "$prefix"
cd "$work/src"

# apt checks the source files against the archive's signed index; dpkg-source's own check
# wants the uploaders' keys, which are not installed, and only warns.
if ! ls ./*.dsc >/dev/null 2>&1; then
  apt-get source -qq --download-only libsdl2 libsdl2-ttf libsdl2-mixer freetype libjpeg-turbo 2>"$work/apt.log" ||
    { cat "$work/apt.log" >&2; echo "web libs: cannot fetch the libraries' sources from Debian" >&2; exit 1; }
  for dsc in *.dsc; do dpkg-source -x --skip-patches "$dsc" >/dev/null 2>&1; done
fi
src_of() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

# Debian's emcmake passes node a flag Node 20 rejects, so configure checks that run a test
# program (libjpeg-turbo's word size) need node named plainly.
emulator="/usr/bin/node;--no-experimental-fetch"
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator"
        -DCMAKE_POLICY_DEFAULT_CMP0074=NEW)

build() {  # name source-dir cmake-options...
  local name=$1 dir=$2
  shift 2
  [[ -e $prefix/.built-$name ]] && return 0  # done by an earlier run that stopped later on
  echo "web libs: $name" >&2
  emcmake cmake -S "$dir" -B "$work/build-$name" "${common[@]}" "$@" >"$work/$name.log" 2>&1 ||
    { tail -n 30 "$work/$name.log" >&2; return 1; }
  cmake --build "$work/build-$name" -j2 >>"$work/$name.log" 2>&1 || { tail -n 30 "$work/$name.log" >&2; return 1; }
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1
  touch "$prefix/.built-$name"
}

build jpeg "$(src_of libjpeg-turbo)" -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF
build freetype "$(src_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2 "$(src_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build sdl2_ttf "$(src_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON
build sdl2_mixer "$(src_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON

# Each library's copyright and licence, for the page's LICENSES.
mkdir -p "$prefix/licenses"
for src in libsdl2 libsdl2-ttf libsdl2-mixer freetype libjpeg-turbo; do
  cp "$(src_of "$src")/debian/copyright" "$prefix/licenses/$src"
done
rm -rf "$work"
