#!/usr/bin/env bash
# The Debian package made from a build with `cpack -G DEB` (the build's own program, nothing
# compiled again): its name and Depends, its files where Debian keeps a game's, and the game
# unpacked into a scratch folder started headless from another folder.
#   tests/install/debian_package_test.sh BUILD_DIR
set -uo pipefail
build=$(readlink -f "${1:?usage: debian_package_test.sh BUILD_DIR}")
source "$(dirname "$0")/checks.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (tools/setup.sh test)"; exit 0; }
done

(cd "$build" && cpack -G DEB -B "$tmp/out") >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log" >&2; fail "cpack -G DEB"; exit 1; }
version=$(sed -n 's/^project(lumietta .*VERSION \([0-9.]*\)).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
deb=$tmp/out/lumietta_${version}_amd64.deb
[ -f "$deb" ] || { fail "no $(basename "$deb"): $(ls "$tmp/out")"; exit 1; }

# --- the control fields ---
depends=$(dpkg-deb -f "$deb" Depends)
for want in fonts-ipafont-gothic "timgm6mb-soundfont | fluid-soundfont-gm | sf3-soundfont-gm" libsdl2-2.0-0 \
  libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libfluidsynth3 libfontconfig1 libjpeg62-turbo libc6; do
  case ", $depends," in *", $want"[\ ,]*) ;; *) fail "Depends lacks $want: $depends" ;; esac
done
[ "$(dpkg-deb -f "$deb" Package)" = lumietta ] || fail "Package is $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Section is $(dpkg-deb -f "$deb" Section)"
dpkg-deb -I "$deb" >/dev/null || fail "dpkg-deb -I"

# --- the files ---
root=$tmp/root
dpkg-deb -x "$deb" "$root" || { fail "dpkg-deb -x"; exit 1; }
for f in usr/games/lumietta usr/libexec/lumietta/lumietta usr/share/lumietta/pic/lmza1.bmp \
  usr/share/lumietta/map/lmza1.lzm usr/share/lumietta/bgm/defs.mid usr/share/doc/lumietta/copyright \
  usr/share/doc/lumietta/changelog.gz usr/share/applications/io.github.lumietta.Lumietta.desktop \
  usr/share/icons/hicolor/64x64/apps/io.github.lumietta.Lumietta.png usr/share/man/man6/lumietta.6.gz; do
  [ -e "$root/$f" ] || fail "the package has no /$f"
done
[ -z "$(find "$root" -path "$root/usr" -prune -o -print | grep -v "^$root\$")" ] || fail "files outside /usr"
grep -qx 'Exec=/usr/games/lumietta' "$root/usr/share/applications/io.github.lumietta.Lumietta.desktop" ||
  fail "the menu entry: $(grep Exec "$root/usr/share/applications/io.github.lumietta.Lumietta.desktop")"
gzip -t "$root/usr/share/doc/lumietta/changelog.gz" || fail "the changelog is no gzip file"
file "$root/usr/libexec/lumietta/lumietta" | grep -q ", stripped" || fail "the program is not stripped"

# --- the unpacked game starts from another folder, by its starter, finding its program and data ---
expect_running "the unpacked game" "$root/usr/games/lumietta"

[ "$failures" -eq 0 ] && echo "debian package: all checks passed"
exit $((failures > 0))
