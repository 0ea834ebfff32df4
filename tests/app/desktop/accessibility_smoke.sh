#!/usr/bin/env bash
# Starts the real program from a copy in a temporary folder under a virtual X server, on a
# session bus of its own with the accessibility bus, as a screen reader would find it, and reads
# its window's accessibility tree over AT-SPI: every object a user operates must have a name.
# LANGUAGE (default "en") is the language the program is started in; the window's title is
# the same in every language.
# Usage: accessibility_smoke.sh PATH_TO_TESSALY [LANGUAGE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--inside-session" ]; then
  folder=$2
  language=$3
  # The accessibility bus and its registry, started now rather than on the first request.
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$folder/bus.txt" 2>&1 &
  launcher=$!
  LANGUAGE=$language LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$folder/tessaly" >"$folder/output.txt" 2>&1 &
  pid=$!
  status=0
  /usr/bin/python3 "$here/accessibility_tree.py" "Tessaly" || status=$?
  kill "$pid" "$launcher" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ "$status" -ne 0 ]; then
    cat "$folder/output.txt" >&2
  fi
  exit "$status"
fi

program=${1:?usage: accessibility_smoke.sh PATH_TO_TESSALY [LANGUAGE]}
language=${2:-en}
for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
  || { echo "python3-pyatspi is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/tessaly"
mkdir -m 700 "$folder/runtime"

XDG_CONFIG_HOME="$folder/config" XDG_STATE_HOME="$folder/state" XDG_RUNTIME_DIR="$folder/runtime" \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  dbus-run-session -- bash "$0" --inside-session "$folder" "$language"
echo "every interactive object of the window has a name ($language)"
