#!/usr/bin/env bash
# Compiles the simulation core with emscripten (em++) into a module with one C entry point,
# runs it under node, and checks its default PSTH: the text equals tessaly-batch --psth byte
# for byte, and every value equals the natively built core's to the last bit.
# Usage: wasm_check.sh BUILD_DIR MODULE_DIR
set -euo pipefail

build=${1:?usage: wasm_check.sh BUILD_DIR MODULE_DIR}
module_dir=${2:?usage: wasm_check.sh BUILD_DIR MODULE_DIR}
here=$(cd "$(dirname "$0")" && pwd)
core=$(cd "$here/../../src/simulation" && pwd)

fail() {
  echo "$*" >&2
  exit 1
}

# Debian's em++ finds its JavaScript helpers only through NODE_PATH when the node on the PATH
# is not Debian's own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mapfile -t sources < <(sed -n 's/^  \([A-Za-z]*\.cpp\)$/\1/p' "$core/CoreSources.cmake")
[ ${#sources[@]} -gt 0 ] || fail "no core sources listed in $core/CoreSources.cmake"

rm -rf "$module_dir"
mkdir -p "$module_dir"
module=$module_dir/tessaly_core.js
start=$(date +%s)
# One compiler per source and core, then one link.
printf '%s\n' "${sources[@]/#/$core/}" "$here/PsthProbe.cpp" \
  | xargs -P "$(nproc)" -I{} sh -c 'em++ -std=c++20 -O2 -Wall -Wextra -Werror -I"$1" -c "$2" \
      -o "$3/$(basename "$2" .cpp).o"' sh "$core" {} "$module_dir"
em++ -O2 "$module_dir"/*.o -o "$module" \
  -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 \
  -sEXPORTED_FUNCTIONS=_tessalyDefaultPsth -sEXPORTED_RUNTIME_METHODS=ccall
echo "em++ built the core in $(( $(date +%s) - start )) s"

run_module() {
  node -e '
    const core = require(require("path").resolve(process.argv[1]));
    core.onRuntimeInitialized = () =>
      process.stdout.write(core.ccall("tessalyDefaultPsth", "string", ["number"], [Number(process.argv[2])]));
  ' "$module" "$1"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run_module 0 > "$work/browser.txt"
run_module 1 > "$work/browser-bits.txt"
"$build/bin/tessaly-batch" --psth - > "$work/batch.txt"
"$build/bin/tessaly_psth_probe" 1 > "$work/native-bits.txt"

[ "$(wc -l < "$work/browser-bits.txt")" -eq 1024 ] || fail "the module gave no 1024 PSTH values"
cmp "$work/browser.txt" "$work/batch.txt" || fail "the module's PSTH text differs from tessaly-batch --psth"
cmp "$work/browser-bits.txt" "$work/native-bits.txt" || fail "the module's PSTH values differ from the native core's"
echo "the core built with emscripten gives tessaly-batch's PSTH, all 1024 values to the last bit"
