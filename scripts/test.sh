#!/usr/bin/env bash
# Builds tw_init and runs every test: once as a normal build with warnings as
# errors, once under AddressSanitizer and UndefinedBehaviorSanitizer; then
# each fuzz target for a minute from the seed corpus (clang, libFuzzer).
# TW_JOBS sets the number of parallel build and test jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/quietly.sh
scripts/install-deps.sh

jobs=${TW_JOBS:-$(nproc 2>/dev/null || echo 2)}

# Each build says what it builds in one line; its output shows only when it fails.
build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DTW_WERROR=ON "$@" && cmake --build "$dir" -j "$jobs"
}
quietly "Building tw_init and its tests in build/ (RelWithDebInfo)" build build \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure -j "$jobs"

quietly "Building tw_init and its tests in build-sanitize/ (Debug, AddressSanitizer, UBSan)" \
  build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTW_SANITIZE=ON
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The fuzz smoke runs start from the seeds alone with a fixed seed, so that a
# run here does not depend on what earlier campaigns left in build-fuzz/.
# Their libFuzzer output is shown only when a run fails.
log=$(mktemp)
passed=0
for target in load run pieces; do
  corpus=$(mktemp -d)
  if ! TW_FUZZ_CORPUS=$corpus scripts/fuzz.sh "$target" 60 -seed=1 >"$log" 2>&1; then
    cat "$log"
    rm -rf "$corpus" "$log"
    echo "fuzz: $passed passed, 1 failed ($target)"
    exit 1
  fi
  rm -rf "$corpus"
  passed=$((passed + 1))
done
# The clang sanitizer build of the program (built by the fuzz runs) over the
# examples.
for report in examples/*.json; do
  build-fuzz/tw-init run "$report" -o /dev/null >/dev/null 2>"$log" || { cat "$log"; rm -f "$log"; exit 1; }
done
rm -f "$log"
echo "fuzz: $passed passed, 0 failed"
