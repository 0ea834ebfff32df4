#!/usr/bin/env bash
# Builds the web edition (scripts/build-web.sh, objects reused between runs) into the build
# folder and checks its module under node against the batch tool and the desktop's code; the
# whole download stays under 2 MB.
# Usage: webcore_check.sh BUILD_DIR WORK_DIR
set -euo pipefail

build=${1:?usage: webcore_check.sh BUILD_DIR WORK_DIR}
work=${2:?usage: webcore_check.sh BUILD_DIR WORK_DIR}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

web=$build/web
bash "$root/scripts/build-web.sh" "$web"
bytes=$(find "$web" -type f -printf '%s\n' | awk '{ total += $1 } END { print total }')
limit=$((2 * 1024 * 1024))
[ "$bytes" -lt "$limit" ] || { echo "the web edition takes $bytes bytes, not under $limit" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
node "$here/webcore_check.js" "$web" "$build/bin" "$work" "$root/src/persistence/examples"
