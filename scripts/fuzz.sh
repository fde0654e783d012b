#!/usr/bin/env bash
# Runs one fuzz target for a number of seconds:
#
#   scripts/fuzz.sh load 60            # the report loader
#   scripts/fuzz.sh run 3600 -fork=2   # load + preprocess every block + write
#   scripts/fuzz.sh pieces 60          # reading across the readers' piece boundary
#
# Builds the targets with clang (ASan + UBSan + libFuzzer) in build-fuzz/,
# keeps the growing corpus in build-fuzz/corpus/TARGET/ (or in
# $TW_FUZZ_CORPUS; seeded from examples/ and fuzz/seeds/) and any failing
# input in build-fuzz/artifacts/.
# Arguments after SECONDS go to libFuzzer. Exits non-zero when the target
# found a failing input. TW_JOBS sets the number of build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh load|run|pieces SECONDS [LIBFUZZER OPTION]..." >&2
  exit 2
fi
target=${1%_fuzzer}
seconds=$2
shift 2
case "$target" in
  load|run|pieces) ;;
  *) echo "scripts/fuzz.sh: no fuzz target '$target' (load, run or pieces)" >&2; exit 2 ;;
esac

jobs=${TW_JOBS:-$(nproc 2>/dev/null || echo 2)}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTW_BUILD_FUZZ=ON -DTW_BUILD_TESTS=OFF -DTW_BUILD_PYTHON=OFF -DTW_INSTALL=OFF >/dev/null
# Everything is built, not only the target: the clang sanitizer build of
# libtw_init.so and tw-init must link too.
cmake --build build-fuzz -j "$jobs"

corpus=${TW_FUZZ_CORPUS:-build-fuzz/corpus/$target}
artifacts=build-fuzz/artifacts
mkdir -p "$corpus" "$artifacts"
if [ "$target" = pieces ]; then
  # An input of the pieces target is two bytes (big-endian) that choose
  # where the piece boundary falls in the report after them: its middle.
  for seed in examples/*.json fuzz/seeds/*.json; do
    input="$corpus/$(basename "$seed" .json).pieces"
    [ -e "$input" ] && continue
    middle=$(($(stat -c %s "$seed") / 2))
    { printf "\\$(printf %03o $((middle >> 8 & 255)))\\$(printf %03o $((middle & 255)))"; cat "$seed"; } >"$input"
  done
else
  cp -n examples/*.json fuzz/seeds/*.json "$corpus"/
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "build-fuzz/fuzz/${target}_fuzzer" "$corpus" -dict=fuzz/report.dict \
  -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$artifacts/$target-" "$@"
