#!/usr/bin/env bash
# Renders every piece in bgm/ through FluidSynth as the game plays it (same SoundFont, gain,
# bank selection) and prints its length and levels. Needs the fluidsynth and sox commands
# (apt-get install fluidsynth sox); the game itself needs neither.
#   tools/music/measure.sh [file.mid ...]     WAVs go to ${OUT:-/tmp/lumietta-music}
set -euo pipefail
cd "$(dirname "$0")/../.."
sf2=/usr/share/sounds/sf2/default-GM.sf2
[ -e "$sf2" ] || sf2=/usr/share/sounds/sf2/TimGM6mb.sf2
out=${OUT:-/tmp/lumietta-music}
mkdir -p "$out"
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(bgm/*.mid)
printf '%-16s %8s %10s %10s %10s\n' file seconds peak rms_dB max_dB
for f in "${files[@]}"; do
  name=$(basename "$f" .mid)
  mode=gm
  case "$name" in *xg) mode=xg ;; esac
  fluidsynth -ni -q -g 0.4 -r 44100 -o synth.midi-bank-select=$mode -F "$out/$name.wav" "$sf2" "$f" >/dev/null 2>&1
  # the sounding length: up to where the last note's tail falls below -60 dB
  sox "$out/$name.wav" "$out/$name.trim.wav" reverse silence 1 0.02 -60d reverse
  len=$(sox --i -D "$out/$name.trim.wav")
  rm -f "$out/$name.trim.wav"
  stats=$(sox "$out/$name.wav" -n stats 2>&1)
  peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
  rms=$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")
  maxamp=$(sox "$out/$name.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
  printf '%-16s %8.1f %10s %10s %10s\n' "$name" "$len" "$maxamp" "$rms" "$peak"
done
