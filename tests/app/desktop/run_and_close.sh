#!/usr/bin/env bash
# Starts the real program under a virtual X server, waits for the window to finish its
# start-up (title "Tessaly") and closes it through "File", "Exit" with the mouse and the
# keyboard, as a user would. The program's environment is this script's; the command may
# also start it in another way (in a chroot, for example).
# Usage: run_and_close.sh PATH_TO_TESSALY|COMMAND [ARGUMENTS...]
set -euo pipefail

if [ "${1:-}" = "--inside-display" ]; then
  shift
  output=$(mktemp)
  trap 'rm -f "$output"' EXIT
  "$@" >"$output" 2>&1 &
  pid=$!

  window=""
  for _ in $(seq 1 200); do
    window=$(xdotool search --onlyvisible --name '^Tessaly$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "tessaly ended before its window was ready:" >&2
      cat "$output" >&2
      exit 1
    fi
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "no window titled Tessaly appeared" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi

  # There is no window manager to ask for a close, so the test does what a user would: open
  # "File" at the left end of the menu bar, then Up (from no item) selects the last item, Exit.
  xdotool windowfocus --sync "$window"
  xdotool mousemove --window "$window" 18 10 click 1
  sleep 0.5
  xdotool key Up Return

  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "tessaly did not close through File, Exit" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  wait "$pid"
  exit $?
fi

[ $# -gt 0 ] || { echo "usage: run_and_close.sh PATH_TO_TESSALY|COMMAND [ARGUMENTS...]" >&2; exit 1; }
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
# "-a" alone starts every search for a free display at :99, so two runs starting together
# (this smoke test and the install test under "ctest --parallel", or another build on the
# same machine) can both take :99 and one of them loses its server. Each run starts its search
# at a display of its own instead.
xvfb-run -a -n $((100 + $$ % 20000)) -s "-screen 0 1280x800x24" bash "$0" --inside-display "$@"
