#!/usr/bin/env bash
# Keeps docs/quirks.md and the code's markers one for one: every `// Mended: …` and
# `// Kept: …` comment in the game's code has its line in docs/quirks.md, in the section of
# its kind, as "- `file`: the comment's text", and every line there has its comment.
#   tools/quirks_check.sh        (exit 1 and the differences when they disagree)
set -euo pipefail
cd "$(dirname "$0")/.."

from_code() {
  git ls-files -co --exclude-standard -- '*.cpp' '*.h' ':!:tests/*' ':!:bench/*' ':!:build*' |
    while read -r file; do
      [ -f "$file" ] || continue
      sed -n -E 's#^[[:space:]]*// (Mended|Kept): (.*)$#\1\t'"$file"'\t\2#p' "$file" |
        sed -E 's/[[:space:]]+$//'
    done | sort
}

from_docs() {
  awk '/^## Mended/ { kind = "Mended"; next }
       /^## Kept/   { kind = "Kept"; next }
       /^## /       { kind = ""; next }
       kind != "" && /^- `[^`]+`: / {
         file = $0; sub(/^- `/, "", file); sub(/`: .*$/, "", file)
         text = $0; sub(/^- `[^`]+`: /, "", text); sub(/[[:space:]]+$/, "", text)
         print kind "\t" file "\t" text
       }' docs/quirks.md | sort
}

[ -f docs/quirks.md ] || { echo "quirks_check: docs/quirks.md is missing" >&2; exit 1; }
differences=$(diff <(from_code) <(from_docs) | grep -E '^[<>]' || true)
if [ -n "$differences" ]; then
  echo "quirks_check: the markers in the code and docs/quirks.md disagree" >&2
  echo "  (< only in the code, > only in docs/quirks.md; kind, file, text)" >&2
  echo "$differences" >&2
  exit 1
fi
echo "quirks_check: $(from_code | wc -l) markers, each listed in docs/quirks.md"
