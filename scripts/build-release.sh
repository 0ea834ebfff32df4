#!/usr/bin/env bash
# Installs what is missing and builds Tessaly in Release into build/release/, without the
# tests and benchmarks: the build that is run and packaged.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTESSALY_BUILD_TESTS=OFF -DTESSALY_BUILD_BENCHMARKS=OFF
cmake --build build/release --parallel
