#!/usr/bin/env bash
# Measures the web edition in headless Chromium beside the native core: the whole download's
# size, one PSTH and the default experiment (web/page/bench.html against the native reference
# program tessaly_web_reference time). Reports the numbers and the goals; enforces nothing.
# Usage: bench-web.sh [BUILD_DIR]   (default build/test, configured as scripts/test.sh does)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}

bash scripts/build-web.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_BENCHMARKS=ON
fi
cmake --build "$build" --target tessaly_web_reference
# Debian's python3-selenium belongs to the system's Python.
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 tests/web/bench_web.py build/web \
  "$build/bin/tessaly_web_reference"
