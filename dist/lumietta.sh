#!/bin/sh
# Starts an installed ルミエッタ: the game reads pic/, map/ and bgm/ from the current
# directory, so change into its data directory first. Works wherever the prefix was moved.
here=$(dirname "$(readlink -f "$0")")
prefix=$(dirname "$here")
cd "$prefix/share/lumietta" || { echo "lumietta: data directory $prefix/share/lumietta not found" >&2; exit 1; }
exec "$prefix/libexec/lumietta/lumietta" "$@"
