#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them over the seed corpus.
#   tools/fuzz.sh                  - smoke run: every target, 20000 inputs or 15 s each (test.sh runs this)
#   tools/fuzz.sh long [target...] - until 10 million inputs or 30 minutes per target
#   tools/fuzz.sh run TARGET ARGS  - one target with libFuzzer's own arguments
# Targets: map bmp jpeg wave sdib midi. FUZZ_BUILD picks the build directory (build-fuzz).
# Paths are absolute: the map target works in a directory of its own.
# The seeds in tests/fuzz/corpus/TARGET are only read; what a run discovers stays under the
# build directory, and a crashing input is written there as crash-TARGET-*.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${FUZZ_BUILD:-build-fuzz}")
all=(map bmp jpeg wave sdib midi)
mode=${1:-smoke}
[ $# -gt 0 ] && shift

# A directory configured before keeps its other options (test.sh fuzzes in its sanitizer build).
fresh=()
[ -f "$build/CMakeCache.txt" ] || fresh=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIETTA_TESTS=OFF -DLUMIETTA_BENCH=OFF)
CC=clang CXX=clang++ cmake -S . -B "$build" "${fresh[@]}" -DLUMIETTA_FUZZ=ON >/dev/null
targets=("${@:-${all[@]}}")
[ "$mode" = run ] && targets=("$1")
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}" >/dev/null

fuzz() {  # target, libFuzzer arguments...
  local t=$1
  shift
  local work="$build/corpus-$t"
  mkdir -p "$work"
  "$build/tests/fuzz/fuzz_$t" -artifact_prefix="$build/crash-$t-" -max_len=65536 -timeout=20 -rss_limit_mb=2048 \
    "$@" "$work" "$PWD/tests/fuzz/corpus/$t"
}

case "$mode" in
  smoke)
    for t in "${targets[@]}"; do
      log="$build/smoke-$t.log"
      if fuzz "$t" -runs=20000 -max_total_time=15 >"$log" 2>&1; then
        echo "fuzz_$t: $(grep -E '^Done' "$log")"
      else
        grep -E -A30 'ERROR|runtime error' "$log" | head -60 >&2
        echo "fuzz_$t found a fault; the input is under $build/crash-$t-*" >&2
        exit 1
      fi
    done
    ;;
  long)
    for t in "${targets[@]}"; do
      fuzz "$t" -runs=10000000 -max_total_time=1800 -print_final_stats=1 2>&1 | tee "$build/long-$t.log" | \
        grep -E '^Done|ERROR|SUMMARY|stat::number_of_executed_units' || true
    done
    ;;
  run) fuzz "$@" ;;
  *) echo "usage: $0 [smoke|long [target...]|run TARGET [libFuzzer args]]" >&2; exit 2 ;;
esac
