#!/usr/bin/env bash
# Builds the fuzzer of the INI reader, the parameter and settings file loaders and the session
# reader with clang, in build/fuzz apart from the two g++ builds, and runs it for the given
# number of seconds (60 by default) from the seed files in fuzz/corpus. A crash, a leak, a
# sanitizer report, a hang or a broken check fails the run; the input that caused it is kept in
# build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz --parallel "$(nproc)"

# New inputs found by the runs gather in build/fuzz/corpus; the seeds stay as checked in.
mkdir -p build/fuzz/corpus
# The loaders write a file for every input: on tmpfs when there is one, it costs less.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}" )/tessaly-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
log=build/fuzz/fuzz.log
echo "Fuzzing the parameter, settings and session file readers for ${seconds} s (log: $log)"
if ! TMPDIR="$scratch" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build/fuzz/tessaly_parameter_file_fuzzer -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/ build/fuzz/corpus fuzz/corpus >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "The fuzzer found a fault; the input is in build/fuzz/ (crash-*, leak-*, timeout-*)." >&2
  exit 1
fi
grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::new_units_added)' "$log"
