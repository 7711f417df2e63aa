#!/usr/bin/env bash
# The installed game: `cmake --install` of a build into scratch prefixes, the files where a
# Linux desktop looks for them, and the installed copy started headless from another folder
# by its menu entry's command, through a link, after its prefix was moved, from a prefix with
# a blank in its name, with its data gone, and with the program in another directory than
# libexec; then the uninstall target leaving nothing of the game behind.
#   tests/install/install_test.sh BUILD_DIR
set -uo pipefail
build=$(readlink -f "${1:?usage: install_test.sh BUILD_DIR}")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
id=io.github.lumietta.Lumietta
source "$(dirname "$0")/checks.sh"

install_to() {  # prefix [extra environment]
  if ! env "${@:2}" cmake --install "$build" --prefix "$1" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log" >&2
    fail "cmake --install --prefix $1"
    return 1
  fi
}

# The Exec line of an installed menu entry as words, read the way a desktop reads it: the
# file's own escapes first (\\ is \), then double quotes and their escapes as in the shell.
entry_command() {
  local value
  value=$(sed -n 's/^Exec=//p' "$1")
  value=${value//\\\\/\\}
  eval "set -- $value"
  printf '%s\n' "$@"
}

png_size() {  # the width x height of a PNG from its header
  od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'
}

# --- the files of an install, where the desktop looks for them ---
prefix=$tmp/prefix
install_to "$prefix" || exit 1
[ -x "$prefix/bin/lumietta" ] || fail "bin/lumietta is not an executable launcher"
[ -x "$prefix/libexec/lumietta/lumietta" ] || fail "libexec/lumietta/lumietta is not installed"
for dir in pic map bgm; do
  for f in "$source_dir/$dir"/*.bmp "$source_dir/$dir"/*.jpg "$source_dir/$dir"/*.lzm "$source_dir/$dir"/*.mid; do
    [ -e "$f" ] || continue
    cmp -s "$f" "$prefix/share/lumietta/$dir/$(basename "$f")" || fail "share/lumietta/$dir/$(basename "$f") differs from the source"
  done
done
for size in 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ -f "$icon" ]; then
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size} px icon is $(png_size "$icon")"
  else
    fail "no ${size} px icon"
  fi
done
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metainfo"
[ -f "$entry" ] || { fail "no menu entry"; exit 1; }
[ "$(entry_command "$entry")" = "$prefix/bin/lumietta" ] || fail "the menu entry starts '$(entry_command "$entry")'"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate"
else
  echo "note: desktop-file-validate is not installed; the entry's format was not checked"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 || { cat "$tmp/appstream.log" >&2; fail "appstreamcli validate"; }
else
  echo "note: appstreamcli is not installed; the metainfo was not checked"
fi

# --- the installed copy starts, however it is reached ---
mapfile -t command < <(entry_command "$entry")
expect_running "the menu entry's command" "${command[@]}"
mkdir -p "$tmp/path"
ln -s "$prefix/bin/lumietta" "$tmp/path/lumietta"
expect_running "a link to the launcher on the PATH" env PATH="$tmp/path:$PATH" lumietta
mv "$prefix" "$tmp/moved"
expect_running "the launcher of a moved prefix" "$tmp/moved/bin/lumietta"

# --- a prefix with a blank and a dollar: the menu entry quotes its path ---
odd="$tmp/my games \$1"
install_to "$odd" || exit 1
mapfile -t command < <(entry_command "$odd/share/applications/$id.desktop")
[ "${#command[@]}" -eq 1 ] && [ "${command[0]}" = "$odd/bin/lumietta" ] || fail "the quoted menu entry starts '${command[*]}'"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$odd/share/applications/$id.desktop" || fail "desktop-file-validate of the quoted entry"
fi
expect_running "the quoted menu entry's command" "${command[@]}"

# --- a staged install for a package: files under DESTDIR, the entry naming the final path ---
install_to /usr DESTDIR="$tmp/stage" || exit 1
[ "$(entry_command "$tmp/stage/usr/share/applications/$id.desktop")" = /usr/bin/lumietta ] ||
  fail "the staged entry starts '$(entry_command "$tmp/stage/usr/share/applications/$id.desktop")'"
[ -x "$tmp/stage/usr/libexec/lumietta/lumietta" ] || fail "the staged install put no program under DESTDIR"

# --- the data gone: a clear message, no game without its files ---
rm -rf "$odd/share/lumietta"
(cd "$tmp/elsewhere" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 4 "$odd/bin/lumietta") 2>"$tmp/stderr"
rc=$?
[ "$rc" -eq 1 ] || fail "without its data the launcher ended with $rc"
grep -q "share/lumietta is missing" "$tmp/stderr" || fail "without its data the launcher said: $(cat "$tmp/stderr")"

# --- another layout: the starter is written from the install's own directories ---
# (-DCMAKE_INSTALL_LIBEXECDIR=lib and an absolute one, without configuring another build:
# the install step's own script, given those directories, over a copy of the installed files)
for libexec in lib "$tmp/programs"; do
  layout=$tmp/layout
  rm -rf "$layout" "$tmp/programs"
  full_libexec=$libexec
  [ "${libexec#/}" = "$libexec" ] && full_libexec=$layout/$libexec
  mkdir -p "$full_libexec/lumietta" "$layout/share"
  cp "$tmp/moved/libexec/lumietta/lumietta" "$full_libexec/lumietta/"
  cp -r "$tmp/moved/share/lumietta" "$layout/share/"
  cmake -DCMAKE_INSTALL_PREFIX="$layout" -DLUMIETTA_SOURCE_DIR="$source_dir" -DLUMIETTA_WORK="$tmp/work" \
    -DLUMIETTA_BINDIR=bin -DLUMIETTA_LIBEXECDIR="$libexec" -DLUMIETTA_DATADIR=share/lumietta \
    -DLUMIETTA_APPSDIR=share/applications -P "$source_dir/dist/install_starter.cmake" >"$tmp/layout.log" 2>&1 ||
    { cat "$tmp/layout.log" >&2; fail "the starter for LIBEXECDIR=$libexec"; }
  expect_running "the starter with LIBEXECDIR=$libexec" "$layout/bin/lumietta"
done

# --- uninstalled: none of the game's files or folders are left ---
gone=$tmp/gone
install_to "$gone" || exit 1
if cmake --build "$build" --target uninstall >"$tmp/uninstall.log" 2>&1; then
  left=$(find "$gone" -type f -o -type l; find "$gone" -depth -name lumietta)
  [ -z "$left" ] || fail "the uninstall left: $left"
else
  cat "$tmp/uninstall.log" >&2
  fail "the uninstall target"
fi

[ "$failures" -eq 0 ] && echo "install: all checks passed"
exit $((failures > 0))
