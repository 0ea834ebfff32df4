#!/usr/bin/env bash
# Starts the real program from a copy in a temporary folder under a virtual X server, waits for
# the window to finish its start-up (title "Tessaly"), closes it through "File", "Exit" with
# the mouse and the keyboard, and checks the settings file written beside the copy.
# Usage: desktop_smoke.sh PATH_TO_TESSALY
set -euo pipefail

if [ "${1:-}" = "--inside-display" ]; then
  folder=$2
  "$folder/tessaly" >"$folder/output.txt" 2>&1 &
  pid=$!

  window=""
  for _ in $(seq 1 200); do
    window=$(xdotool search --onlyvisible --name '^Tessaly$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "tessaly ended before its window was ready:" >&2
      cat "$folder/output.txt" >&2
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

program=${1:?usage: desktop_smoke.sh PATH_TO_TESSALY}
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/tessaly"

xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" --inside-display "$folder"

settings="$folder/tessaly.ini"
if [ ! -f "$settings" ]; then
  echo "no settings file was written beside the program" >&2
  exit 1
fi
sections=$(grep '^\[' "$settings" | tr '\n' ' ')
expected="[TessalyDemo] [ReceptiveField] [Stimulus] [PSTH] [CircularStimulusExperiment] "
if [ "$sections" != "$expected" ]; then
  echo "sections in the wrong order: $sections" >&2
  cat "$settings" >&2
  exit 1
fi
grep -qx 'ActivePage=1' "$settings" || { echo "ActivePage=1 missing" >&2; cat "$settings" >&2; exit 1; }
grep -qx 'RadiusOfReceptiveField=106' "$settings" || { echo "the start-up computation did not run" >&2; exit 1; }
echo "tessaly started, closed and wrote its settings"
