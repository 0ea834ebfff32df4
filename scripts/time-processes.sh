#!/usr/bin/env bash
# Times whole tessaly-batch processes against whole processes of the plain reference algorithm
# (tessaly_literal_program), as a user's script would run them: wall time and peak resident
# memory of each process and its processor time, the two programs' runs alternated, medians
# reported.
#
#   bash scripts/time-processes.sh [--runs N] [--heavy] [--instructions] [BUILD_DIR]
#
#   --runs N         runs per program and case (default 7)
#   --heavy          also the heavy experiment (field radius 248, TimeScale 0.001); the plain
#                    algorithm takes minutes per run there, so it runs 3 times at most
#   --instructions   also counts the instructions of one --summary and one --psth run of each
#                    program with callgrind (valgrind): a figure that does not depend on how
#                    busy the machine is (the plain experiment would take an hour there)
#   BUILD_DIR        a Release build with the benchmarks (default build/test)
#
# Wall times on a shared machine measure the neighbours too: read the medians, and compare
# the instruction counts when the machine is busy.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=7
heavy=false
instructions=false
build=build/test
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --heavy) heavy=true; shift ;;
    --instructions) instructions=true; shift ;;
    *) build="$1"; shift ;;
  esac
done

batch="$build/bin/tessaly-batch"
literal="$build/bin/tessaly_literal_program"
for program in "$batch" "$literal"; do
  [ -x "$program" ] || { echo "missing $program: build with -DTESSALY_BUILD_BENCHMARKS=ON" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: prints "seconds kilobytes cpu-seconds". The command is run through /usr/bin/time for
# its peak resident set and its processor time (user and system, children included); the wall
# time is taken around it by the shell.
run_once() {
  local start end
  start=$EPOCHREALTIME
  /usr/bin/time -f "%M %U %S" -o "$work/rss" "$@" > /dev/null 2> "$work/err" \
    || { cat "$work/err" >&2; return 1; }
  end=$EPOCHREALTIME
  read -r rss user system < <(tail -n 1 "$work/rss")
  echo "$(echo "$end - $start" | bc -l) $rss $(echo "$user + $system" | bc -l)"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# compare NAME RUNS CMD_A -- CMD_B: alternates A and B, prints both medians and their ratio.
compare() {
  local name="$1" count="$2"; shift 2
  local a=() b=()
  while [ "$1" != "--" ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  : > "$work/a"; : > "$work/b"
  for ((i = 0; i < count; ++i)); do
    run_once "${a[@]}" >> "$work/a"
    run_once "${b[@]}" >> "$work/b"
  done
  local ta tb ma mb ca cb
  ta=$(cut -d' ' -f1 "$work/a" | median); tb=$(cut -d' ' -f1 "$work/b" | median)
  ma=$(cut -d' ' -f2 "$work/a" | median); mb=$(cut -d' ' -f2 "$work/b" | median)
  ca=$(cut -d' ' -f3 "$work/a" | median); cb=$(cut -d' ' -f3 "$work/b" | median)
  printf '%-34s %9.4f s %6.1f MB %8.3f s cpu | %9.4f s %6.1f MB %8.3f s cpu | wall ratio %.3f (%.1f x)\n' \
    "$name" "$ta" "$(echo "$ma / 1024" | bc -l)" "$ca" "$tb" "$(echo "$mb / 1024" | bc -l)" "$cb" \
    "$(echo "$ta / $tb" | bc -l)" "$(echo "$tb / $ta" | bc -l)"
}

# Eight processes of the plain algorithm, one per value: the whole-process way to sweep.
for p2 in 12 12.25 12.5 12.75 13 13.25 13.5 13.75; do
  echo "\"$literal\" --set Parameter2=$p2 --experiment \"$work/e.txt\""
done > "$work/eight-plain.sh"

heavy_set=(--set DistanceToSoma=0 --set Parameter1=22 --set Parameter2=15
           --set RadiusOfStimulus=200 --set StimulusYOffset=0 --set TimeScale=0.001)

echo "median of $runs runs each, the two programs alternated; $(nproc) cores, load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-34s %35s | %35s |\n' "case" "first program: wall, memory, cpu" "second program: wall, memory, cpu"
compare "--summary (batch | plain)" "$runs" "$batch" --summary -- "$literal" --summary
compare "--psth (batch | plain)" "$runs" "$batch" --psth "$work/p.txt" -- "$literal" --psth "$work/p.txt"
compare "--experiment (batch | plain)" "$runs" "$batch" --experiment "$work/e.txt" -- \
  "$literal" --experiment "$work/e.txt"
slow_runs=$((runs < 3 ? runs : 3))  # for the cases where the plain algorithm takes minutes
compare "8-set sweep (batch | 8 plain)" "$slow_runs" "$batch" --sweep Parameter2=12:13.75:0.25 \
  --experiment-metrics --table "$work/t.csv" -- bash "$work/eight-plain.sh"
compare "40-set sweep (--jobs 2 | --jobs 1)" "$runs" \
  "$batch" --sweep Parameter2=10:13.9:0.1 --experiment-metrics --jobs 2 --table "$work/t.csv" -- \
  "$batch" --sweep Parameter2=10:13.9:0.1 --experiment-metrics --jobs 1 --table "$work/t.csv"
if $heavy; then
  compare "heavy --experiment (batch | plain)" "$slow_runs" \
    "$batch" "${heavy_set[@]}" --experiment "$work/e.txt" -- \
    "$literal" "${heavy_set[@]}" --experiment "$work/e.txt"
fi

if $instructions; then
  command -v valgrind > /dev/null || { echo "valgrind is not installed" >&2; exit 1; }
  count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 > /dev/null \
      | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
  }
  echo "instructions of one run (callgrind), batch | plain:"
  for case in "--summary" "--psth $work/p.txt"; do
    # shellcheck disable=SC2086
    a=$(count "$batch" $case); b=$(count "$literal" $case)
    printf '  %-30s %14d | %14d | ratio %.3f (%.1f x)\n' "$case" "$a" "$b" \
      "$(echo "$a / $b" | bc -l)" "$(echo "$b / $a" | bc -l)"
  done
fi
