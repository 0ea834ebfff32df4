#!/usr/bin/env bash
# Draws the guide's figures with Tessaly's own batch tool from the bundled examples, so that
# they show exactly what the program draws, and puts them into the guide's resource folder
# (src/guide/images/), where they are checked in. Run it after changing the drawing or an
# example, then rebuild.
#
#   bash scripts/make-guide-figures.sh [TESSALY_BATCH]
#
# Without an argument it builds tessaly-batch in build/release/ first.
set -euo pipefail
cd "$(dirname "$0")/.."

batch=${1:-}
if [[ -z $batch ]]; then
  bash scripts/install-deps.sh
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTESSALY_BUILD_TESTS=OFF -DTESSALY_BUILD_BENCHMARKS=OFF
  cmake --build build/release --target tessaly-batch
  batch=build/release/bin/tessaly-batch
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
figures=src/guide/images
mkdir -p "$figures"

# Each line: the figure's file name in the guide, the example, and the plot of that example.
while read -r figure example plot; do
  options=(--example "$example" --images "$work/$figure")
  # The experiment's plot needs the experiment run; its numbers go nowhere.
  if [[ $plot == experiment.png ]]; then
    options+=(--experiment /dev/null)
  fi
  "$batch" "${options[@]}"
  cp "$work/$figure/$plot" "$figures/$figure"
  echo "$figures/$figure"
done <<'FIGURES'
default-field.png default receptive-field.png
off-centre-field.png off-centre receptive-field.png
grating-horizontal-stimulus.png grating-horizontal stimulus.png
default-psth.png default psth.png
on-transient-psth.png on-transient psth.png
area-summation-experiment.png area-summation experiment.png
FIGURES
