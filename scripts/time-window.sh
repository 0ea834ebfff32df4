#!/usr/bin/env bash
# Times the desktop program's start, from the moment it is started to the title "Tessaly"
# (the window shown and its deferred start-up step done), against a bare Qt window with a
# five-tab widget and the same 100 ms timer (tessaly_bare_window). Both run under one Xvfb
# server, their runs alternated; medians reported.
#
#   bash scripts/time-window.sh [--runs N] [--instructions] [BUILD_DIR]
#
# BUILD_DIR is a Release build with the benchmarks (default build/test). The program runs
# from a copy in a temporary folder, so that its settings file lands there. --instructions
# also counts, with callgrind, the instructions each program runs from its start to the
# title: a figure that does not depend on how busy the machine is (the 100 ms timer costs
# none).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=11
instructions=""
build=build/test
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --instructions) instructions=--instructions; shift ;;
    *) build="$1"; shift ;;
  esac
done
if [ -z "${TESSALY_UNDER_XVFB:-}" ]; then
  TESSALY_UNDER_XVFB=1 exec xvfb-run -a -s "-noreset -screen 0 1280x1024x24" \
    bash "$0" --runs "$runs" $instructions "$build"
fi

for program in tessaly tessaly_bare_window tessaly_title_watch; do
  [ -x "$build/bin/$program" ] || { echo "missing $build/bin/$program" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/bin/tessaly" "$work/tessaly"
watch="$build/bin/tessaly_title_watch"
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start of each to warm the file cache, not counted.
"$watch" Tessaly "$build/bin/tessaly_bare_window" > /dev/null
"$watch" Tessaly "$work/tessaly" > /dev/null
: > "$work/bare"; : > "$work/window"
for ((i = 0; i < runs; ++i)); do
  "$watch" Tessaly "$build/bin/tessaly_bare_window" >> "$work/bare"
  "$watch" Tessaly "$work/tessaly" >> "$work/window"
done
bare=$(median < "$work/bare")
window=$(median < "$work/window")
echo "start to the title \"Tessaly\", median of $runs runs; load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "  bare window: $bare ms   ($(tr '\n' ' ' < "$work/bare"))"
echo "  Tessaly:     $window ms   ($(tr '\n' ' ' < "$work/window"))"
echo "  ratio: $(echo "scale=3; $window / $bare" | bc -l)"

if [ -n "$instructions" ]; then
  # Every process the program runs is counted (Qt starts helpers of its own in both).
  count() {
    "$watch" Tessaly valgrind --tool=callgrind --trace-children=yes --callgrind-out-file=/dev/null "$@" 2>&1 \
      | sed -n 's/.*Collected : \([0-9]*\).*/\1/p' | paste -sd+ | bc
  }
  bare_count=$(count "$build/bin/tessaly_bare_window")
  window_count=$(count "$work/tessaly")
  echo "instructions from the start to the title (callgrind):"
  echo "  bare window: $bare_count   Tessaly: $window_count   ratio: $(echo "scale=3; $window_count / $bare_count" | bc -l)"
fi
