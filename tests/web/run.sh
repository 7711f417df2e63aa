#!/usr/bin/env bash
# Builds the web page (tools/web/build.sh) and plays it in headless Chromium.
# SHOTS=DIR keeps the screenshots of the way through.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ ! -x /usr/bin/chromium ]]; then
  echo "web test: installing Debian's chromium" >&2
  if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends chromium >/dev/null
fi
tools/web/build.sh
node tests/web/play_page.js build-web "$(cat build-web/.work/npm_dir)/node_modules" "${SHOTS:-}"
