#!/usr/bin/env bash
# Builds the web edition into build/web/: the simulation core compiled with emscripten into
# tessaly-core.js and tessaly-core.wasm (web/core/API.md), the page's static files from
# web/page/ and the guide. Objects are kept in build/web-obj, so a rebuild compiles only what
# changed. Nothing is fetched: the example parameter files are packed into the module.
# Usage: build-web.sh [OUTPUT_DIR]   (default build/web)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/web}
objects=$root/build/web-obj
core=$root/src/simulation
web=$root/web/core

command -v em++ > /dev/null || { echo "em++ not found: scripts/install-deps.sh installs emscripten" >&2; exit 1; }
# Debian's em++ finds its JavaScript helpers only through NODE_PATH when the node on the PATH
# is not Debian's own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

mapfile -t core_sources < <(sed -n 's/^  \([A-Za-z]*\.cpp\)$/\1/p' "$core/CoreSources.cmake")
[ ${#core_sources[@]} -gt 0 ] || { echo "no core sources in $core/CoreSources.cmake" >&2; exit 1; }
sources=("${core_sources[@]/#/$core/}" "$web/WebNeuron.cpp" "$web/TessalyWeb.cpp")

# make decides what to compile, from the dependency files the compiler writes.
mkdir -p "$objects" "$out"
{
  echo 'FLAGS := -std=c++20 -O2 -Wall -Wextra -Werror -MMD -MP'
  echo "INCLUDES := -I$core -I$web"
  for source in "${sources[@]}"; do
    object=$objects/$(basename "$source" .cpp).o
    echo "OBJECTS += $object"
    echo "$object: $source"
    printf '\tem++ $(FLAGS) $(INCLUDES) -c $< -o $@\n'
  done
  echo 'all: $(OBJECTS)'
  echo '-include $(OBJECTS:.o=.d)'
} > "$objects/Makefile"
make -s -j"$(nproc)" -f "$objects/Makefile" all

objects_list=()
for source in "${sources[@]}"; do
  objects_list+=("$objects/$(basename "$source" .cpp).o")
done
em++ -O2 "${objects_list[@]}" -o "$out/tessaly-core.js" -lembind \
  -sMODULARIZE=1 -sEXPORT_NAME=createTessaly -sENVIRONMENT=web,worker,node \
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB \
  --embed-file "$root/src/persistence/examples@/examples" --pre-js "$web/NodeWasm.js"

# The page, when it is there (its npm packages only as it bundles them), and the guide with
# its pictures.
if [ -d "$root/web/page" ]; then
  tar -C "$root/web/page" --exclude=node_modules -cf - . | tar -C "$out" -xf -
fi
mkdir -p "$out/guide/images"
cp "$root"/src/guide/*.html "$out/guide/"
cp "$root"/src/guide/images/* "$out/guide/images/"

bytes=$(find "$out" -type f -printf '%s\n' | awk '{ total += $1 } END { print total }')
echo "web edition in $out: $bytes bytes in all"
