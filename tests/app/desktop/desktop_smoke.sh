#!/usr/bin/env bash
# Starts the real program from a copy in a temporary folder under a virtual X server, closes
# it through "File", "Exit" once its start-up is done, and checks the settings file written
# beside the copy.
# Usage: desktop_smoke.sh PATH_TO_TESSALY
set -euo pipefail

program=${1:?usage: desktop_smoke.sh PATH_TO_TESSALY}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/tessaly"

XDG_CONFIG_HOME="$folder/config" bash "$(dirname "$0")/run_and_close.sh" "$folder/tessaly"

settings="$folder/tessaly.ini"
if [ ! -f "$settings" ]; then
  echo "no settings file was written beside the program" >&2
  exit 1
fi
if [ -e "$folder/config" ]; then
  echo "a copy on its own wrote into the user's configuration folder" >&2
  exit 1
fi
sections=$(grep '^\[' "$settings" | tr '\n' ' ')
expected="[TessalyDemo] [ReceptiveField] [Stimulus] [PSTH] [CircularStimulusExperiment] "
if [ "$sections" != "$expected" ]; then
  echo "sections in the wrong order: $sections" >&2
  cat "$settings" >&2
  exit 1
fi
grep -qx 'ActivePage=1' "$settings" || { echo "ActivePage=1 missing" >&2; cat "$settings" >&2; exit 1; }
grep -qx 'RadiusOfReceptiveField=106' "$settings" || { echo "the start-up computation did not run" >&2; exit 1; }
echo "tessaly started, closed and wrote its settings"
