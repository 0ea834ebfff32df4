#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a Release build, and in
# a build with AddressSanitizer and UndefinedBehaviorSanitizer. Then fuzzes the INI reader, the
# parameter and settings file loaders and the session reader for 60 seconds (scripts/fuzz.sh,
# built with clang).
set -euo pipefail
cd "$(dirname "$0")/.."
# Every test runs with no locale set, as on a minimal system: a test that needs one sets it for
# the tool that needs it.
unset LANG LANGUAGE $(compgen -e | grep '^LC_' || true)
bash scripts/install-deps.sh

jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_BENCHMARKS=ON
cmake --build build/test --parallel "$jobs"
ctest --test-dir build/test --output-on-failure --parallel "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSALY_SANITIZE=ON \
  -DTESSALY_BUILD_BENCHMARKS=OFF
cmake --build build/sanitize --parallel "$jobs"
# The web edition's tests (label web) run the browser's build of the core, not this one: once,
# in the Release build, is enough.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs" --label-exclude web

bash scripts/fuzz.sh 60
