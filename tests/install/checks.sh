# What the install tests share: a scratch folder removed at the end, failures counted, and
# the game started headless from another folder. Sourced by the tests of tests/install/.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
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
