#!/usr/bin/env bash
# Builds the web edition into SITE_DIR (scripts/build-web.sh) and runs the Selenium tests of
# this folder on it in headless Chromium, comparing with the given batch tool.
# Usage: web_check.sh TESSALY_BATCH SITE_DIR [PYTEST ARGUMENTS]
set -euo pipefail
batch=${1:?usage: web_check.sh TESSALY_BATCH SITE_DIR [PYTEST ARGUMENTS]}
site=${2:?usage: web_check.sh TESSALY_BATCH SITE_DIR [PYTEST ARGUMENTS]}
shift 2
here=$(cd "$(dirname "$0")" && pwd)

# A fresh folder: a file left from an earlier build would be counted and served.
rm -rf "$site"
bash "$here/../../scripts/build-web.sh" "$site"
# Debian's python3-selenium and python3-pil belong to the system's Python.
TESSALY_WEB="$site" TESSALY_BATCH="$batch" PYTHONDONTWRITEBYTECODE=1 \
  /usr/bin/python3 -m pytest -q -p no:cacheprovider "$here" "$@"
