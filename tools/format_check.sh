#!/usr/bin/env bash
# Fails when a C++ file of the game, its tests, benchmarks or tools strays from .clang-format.
#   tools/format_check.sh        check
#   tools/format_check.sh --fix  rewrite the files in place
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format_check: clang-format is missing (tools/setup.sh test)" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
clang-format --dry-run --Werror "${files[@]}"
echo "format_check: ${#files[@]} files in style"
