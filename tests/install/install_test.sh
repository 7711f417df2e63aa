#!/usr/bin/env bash
# The installed game: `cmake --install` of a build into scratch prefixes, the files where a
# Linux desktop looks for them, and the installed copy started headless from another folder
# by its menu entry's command, through a link, after its prefix was moved, from a prefix with
# a blank in its name, and with its data gone.
#   tests/install/install_test.sh BUILD_DIR
set -uo pipefail
build=$(readlink -f "${1:?usage: install_test.sh BUILD_DIR}")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
id=io.github.lumietta.Lumietta
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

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

# Starts a command in an empty folder, headless and silent, and expects the game still running
# at the timeout (exit 124) with nothing on stderr: it found its program and all its data.
expect_running() {  # what command...
  local what=$1
  shift
  mkdir -p "$tmp/elsewhere"
  (cd "$tmp/elsewhere" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 4 "$@") 2>"$tmp/stderr"
  local rc=$?
  [ "$rc" -eq 124 ] || fail "$what: the game ended with $rc instead of running"
  [ ! -s "$tmp/stderr" ] || fail "$what: wrote to stderr: $(cat "$tmp/stderr")"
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

[ "$failures" -eq 0 ] && echo "install: all checks passed"
exit $((failures > 0))
