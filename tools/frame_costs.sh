#!/usr/bin/env bash
# Measures what the game costs on this machine and prints one table beside the goals:
#   - one frame of each screen, its own work without the waits and the vertical blank
#     (bench/frames_bench.cpp; CPU time, the median of several runs of Google Benchmark);
#   - the start: from the moment the program is started to the launcher's first picture in a
#     window under Xvfb (bench/frames_first_present.cpp, loaded with LD_PRELOAD), median of 5;
#   - peak memory: the largest resident size of the real game under Xvfb after the start
#     button, with the title music playing into SDL's disk audio driver (checked not silent);
#   - processor use: the real game's process time over wall time on the title, in a request
#     dialogue waiting for a confirm and walking a maze (keys from xdotool, music playing).
#   tools/frame_costs.sh [BUILD_DIR]     (default build-rel; builds in Release)
# Needs the test packages (tools/setup.sh test): Xvfb, xdotool, Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build-rel}
for tool in Xvfb xdotool python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "frame_costs: $tool is missing (run tools/setup.sh test)" >&2; exit 1; }
done
tmp=$(mktemp -d)
xvfb=
game=
cleanup() {
  if [ -n "$game" ]; then  # the game under time, then time itself
    kill $(pgrep -P "$game") "$game" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

echo "frame_costs: building in Release ($build)" >&2
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMIETTA_TESTS=OFF -DLUMIETTA_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target bench_frames lumietta >/dev/null
g++ -std=c++20 -O2 -shared -fPIC $(pkg-config --cflags sdl2) -o "$tmp/first_present.so" bench/frames_first_present.cpp -ldl
program=$(readlink -f "$build/lumietta")

echo "frame_costs: frames" >&2
# (frame/type_lines and wait/spin_pause are left to a run by hand: they show the fixed pause.)
"$build/bench/bench_frames" --benchmark_filter='^(frame/(title|maze|battle|mist|fade|ending|text block)|present/)' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$tmp/frames.json" --benchmark_out_format=json >/dev/null 2>"$tmp/bench.err" ||
  { cat "$tmp/bench.err" >&2; exit 1; }

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$tmp/display")

echo "frame_costs: start to the launcher on screen" >&2
: >"$tmp/startup"
for run in 1 2 3 4 5; do
  # bash notes the clock and becomes the game in the same process: nothing comes between.
  SDL_AUDIODRIVER=dummy FIRST_PRESENT_EXIT=1 bash -c \
    'echo "start $EPOCHREALTIME" >&2; LD_PRELOAD="$1" exec "$0"' "$program" "$tmp/first_present.so" 2>"$tmp/run.err" || true
  python3 - "$tmp/run.err" >>"$tmp/startup" <<'PY'
import sys
t = {f[0]: f[1:] for f in (line.split() for line in open(sys.argv[1])) if f and f[0] in ('start', 'first-present')}
if set(t) != {'start', 'first-present'}:
    sys.exit('frame_costs: the game showed no launcher: ' + open(sys.argv[1]).read())
print((float(t['first-present'][0]) - float(t['start'][0])) * 1000, float(t['first-present'][1]) * 1000)
PY
done

echo "frame_costs: peak memory with the title music" >&2
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$tmp/audio.raw
/usr/bin/time -v -o "$tmp/time.txt" "$program" 2>"$tmp/game.err" &
game=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --class lumietta | head -1)
[ -n "$wid" ] || { echo "frame_costs: the game's window did not come: $(cat "$tmp/game.err")" >&2; exit 1; }
sleep 0.5
# The start button (起動) at the launcher's (205, 188); the window is at scale 1 here.
xdotool mousemove --window "$wid" 205 188 click 1
sleep 4
pid=$(pgrep -P "$game")  # the game, under time
# Where the memory is, for the notes: the process's own and the files it has mapped.
grep -E '^(RssAnon|RssFile)' "/proc/$pid/status" >"$tmp/rss.txt"
awk '/^[0-9a-f]+-/ {name = $6} /^Rss:/ {rss[name] += $2} END {for (n in rss) if (n ~ /^\//) print rss[n], n}' \
  "/proc/$pid/smaps" | sort -rn | head -3 >"$tmp/maps.txt"
kill -TERM "$pid"  # SDL turns it into the window's close
wait "$game" || true
game=
unset SDL_AUDIODRIVER SDL_DISKAUDIOFILE

echo "frame_costs: processor use of the real game (title, a waiting dialogue, a maze)" >&2
# The share of one core the game's process used (user + system time over wall time) while
# the player looks at a screen; the music plays into SDL's dummy driver, in real time.
cpu_share() {  # PID SECONDS
  python3 - "$1" "$2" <<'PY'
import os, sys, time
pid, span = sys.argv[1], float(sys.argv[2])
hz = os.sysconf('SC_CLK_TCK')
def used():
    fields = open(f'/proc/{pid}/stat').read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / hz
a, t = used(), time.monotonic()
time.sleep(span)
print(f'{100 * (used() - a) / (time.monotonic() - t):.1f}')
PY
}
tap() { xdotool keydown "$1"; sleep 0.12; xdotool keyup "$1"; sleep 0.3; }
start_game() {
  SDL_AUDIODRIVER=dummy "$program" 2>>"$tmp/game.err" &
  game=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --class lumietta | head -1)
  sleep 0.5
  xdotool mousemove --window "$wid" 205 188 click 1
  sleep 3
}
start_game
cpu_share "$game" 5 >"$tmp/cpu_title"
# START with E and F held skips the request's dialogue: the stage's start screen, then its maze.
tap Down
xdotool keydown e keydown f; tap z; xdotool keyup e keyup f
sleep 1
tap z
sleep 0.5
for key in Down Right Up Left Down Right; do xdotool keydown $key; sleep 0.8; xdotool keyup $key; done &
walker=$!
cpu_share "$game" 4 >"$tmp/cpu_maze"
wait "$walker"
kill "$game"; wait "$game" 2>/dev/null || true
start_game
tap Down
tap z
sleep 8  # the first block of the request typed out: the dialogue waits for a confirm
cpu_share "$game" 5 >"$tmp/cpu_dialogue"
kill "$game"; wait "$game" 2>/dev/null || true
game=

python3 - "$tmp" <<'PY'
import json, statistics, struct, sys
tmp = sys.argv[1]
bench = {b['run_name']: b for b in json.load(open(f'{tmp}/frames.json'))['benchmarks']
         if b.get('aggregate_name') == 'median'}
scale = {'ns': 1e-6, 'us': 1e-3, 'ms': 1.0}

def ms(name):
    b = bench[name]
    return b['cpu_time'] * scale[b['time_unit']]

rows = []
def row(what, value, unit, goal='', limit=None):
    ok = '' if limit is None else ('yes' if value <= limit else 'NO')
    rows.append((what, f'{value:.3f} {unit}' if unit == 'ms' else f'{value:.1f} {unit}', goal, ok))

for name, what, limit in [('frame/title', 'title frame', 0.5), ('frame/maze', 'maze frame', 0.3),
                          ('frame/battle (mode 5)', 'battle frame (mode 5)', 0.5),
                          ('frame/mist s=40', 'mist frame, s = 40', 0.5), ('frame/fade', 'fade frame', 0.5),
                          ('frame/ending', 'ending frame', 0.5)]:
    row(what, ms(name), 'ms', f'<= {limit} ms', limit)
steps = bench['frame/text block']['steps']
row(f'text block reveal ({steps:.0f} steps, waits cut)', ms('frame/text block'), 'ms')
row('  one reveal step (draw + present)', ms('frame/text block') / steps, 'ms', '<= 0.5 ms', 0.5)
row('present to the window (dummy video)', ms('present/dummy video'), 'ms', '(not a frame goal)')
row('  the same picture again (not sent)', ms('present/dummy video, same picture'), 'ms')

starts = [line.split() for line in open(f'{tmp}/startup')]
row(f'start to the launcher on screen (median of {len(starts)})', statistics.median(float(w) for w, _ in starts), 'ms',
    '<= 150 ms', 150)
row('  processor time of that start (median)', statistics.median(float(c) for _, c in starts), 'ms')

rss_kb = next(int(line.split(':')[1]) for line in open(f'{tmp}/time.txt') if 'Maximum resident set size' in line)
audio = open(f'{tmp}/audio.raw', 'rb').read()
samples = struct.unpack(f'<{len(audio) // 2}h', audio[:len(audio) // 2 * 2])
if max((abs(s) for s in samples), default=0) == 0:
    sys.exit('frame_costs: the title music was silent; the peak memory was not measured with music\n' +
             open(f'{tmp}/game.err').read())
row('peak memory, title music playing', rss_kb / 1024, 'MB', '<= 60 MB', 60)
for name, what, limit in [('title', 'title', 5), ('dialogue', 'dialogue waiting for a confirm', 5),
                          ('maze', 'walking a maze', 10)]:
    row(f'processor use (% of a core): {what}', float(open(f'{tmp}/cpu_{name}').read()), '%', f'<= {limit} %', limit)

width = max(len(r[0]) for r in rows)
print(f"{'measure':<{width}}  {'value':>11}  {'goal':<18}  met")
print('-' * (width + 38))
for what, value, goal, ok in rows:
    print(f'{what:<{width}}  {value:>11}  {goal:<18}  {ok}')
print(f"\nframes: CPU time, median of 5 runs. Load average at the end: {open('/proc/loadavg').read().split()[0]}")
rss = dict(line.split(':') for line in open(f'{tmp}/rss.txt'))
maps = [line.split() for line in open(f'{tmp}/maps.txt')]
print('memory with music: ' + ', '.join(f"{k} {int(v.split()[0]) / 1024:.1f} MB" for k, v in rss.items()) +
      '; largest mapped files: ' + ', '.join(f"{n.rsplit('/', 1)[-1]} {int(kb) / 1024:.1f} MB" for kb, n in maps))
PY
