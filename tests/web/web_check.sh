#!/usr/bin/env bash
# Builds the web edition into SITE_DIR (scripts/build-web.sh) and runs the Selenium tests of
# this folder on it in headless Chromium, comparing with the batch tool and with the desktop's
# own file writers (tessaly_web_reference).
# Usage: web_check.sh TESSALY_BATCH WEB_REFERENCE SITE_DIR [PYTEST ARGUMENTS]
set -euo pipefail
usage="usage: web_check.sh TESSALY_BATCH WEB_REFERENCE SITE_DIR [PYTEST ARGUMENTS]"
batch=${1:?$usage}
reference=${2:?$usage}
site=${3:?$usage}
shift 3
here=$(cd "$(dirname "$0")" && pwd)

# A fresh folder: a file left from an earlier build would be counted and served.
rm -rf "$site"
bash "$here/../../scripts/build-web.sh" "$site"
# Debian's python3-selenium and python3-pil belong to the system's Python.
TESSALY_WEB="$site" TESSALY_BATCH="$batch" TESSALY_WEB_REFERENCE="$reference" \
  QT_QPA_PLATFORM=offscreen PYTHONDONTWRITEBYTECODE=1 \
  /usr/bin/python3 -m pytest -q -p no:cacheprovider "$here" "$@"
