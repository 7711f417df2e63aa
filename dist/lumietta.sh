#!/bin/sh
# Starts an installed ルミエッタ: the game reads pic/, map/ and bgm/ from the current
# directory, so change into its data directory first. The paths are found from where this
# script really lies (through any links to it), so a moved prefix still works.
here=$(dirname "$(readlink -f "$0")")
prefix=$(dirname "$here")
data="$prefix/share/lumietta"
program="$prefix/libexec/lumietta/lumietta"
if [ ! -x "$program" ]; then
  echo "lumietta: the game's program $program is missing; install the game again" >&2
  exit 1
fi
cd "$data" 2>/dev/null || { echo "lumietta: the game's data folder $data is missing; install the game again" >&2; exit 1; }
exec "$program" "$@"
