#!/usr/bin/env bash
# Installs what is missing, builds Tessaly in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-release.sh
exec build/release/bin/tessaly
