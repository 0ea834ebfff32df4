#!/usr/bin/env bash
# Builds the web edition into build/web (scripts/build-web.sh) and runs the Selenium tests of
# this folder on it in headless Chromium, comparing with the given batch tool.
# Usage: web_check.sh TESSALY_BATCH [PYTEST ARGUMENTS]
set -euo pipefail
batch=${1:?usage: web_check.sh TESSALY_BATCH [PYTEST ARGUMENTS]}
shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

bash "$root/scripts/build-web.sh"
# Debian's python3-selenium and python3-pil belong to the system's Python.
TESSALY_WEB="$root/build/web" TESSALY_BATCH="$batch" PYTHONDONTWRITEBYTECODE=1 \
  /usr/bin/python3 -m pytest -q -p no:cacheprovider "$here" "$@"
