#!/usr/bin/env bash
# Draws the column picture of every example report into docs/pictures/NAME.svg:
# each example is preprocessed, then the first block of its "blocks" list is
# drawn with `tw-init graph -T svg` (its side strippers and unit operations
# appear in the same picture). Needs Graphviz's dot and python3 (both from
# scripts/install-deps.sh).
#
#   scripts/make-pictures.sh [BUILD_DIR]    # default build/; builds tw-init there
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
jobs=${TW_JOBS:-4}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$jobs" --target tw-init >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs/pictures
for report in examples/*.json; do
  name=$(basename "$report" .json)
  block=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["blocks"][0]["name"])' "$report")
  if ! "$build/tw-init" run "$report" -o "$work/$name.out.json" >"$work/run.log" 2>&1; then
    cat "$work/run.log" >&2
    exit 1
  fi
  "$build/tw-init" graph "$work/$name.out.json" "$block" -T svg -o "docs/pictures/$name.svg"
  echo "docs/pictures/$name.svg: $block"
done
