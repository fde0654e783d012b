#!/usr/bin/env bash
# Builds tw-init and preprocesses the example reports, printing what each
# block created. The output reports go to build/examples-out/, each with
# its report page beside it (NAME.out.html).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/quietly.sh
scripts/install-deps.sh

jobs=${TW_JOBS:-$(nproc 2>/dev/null || echo 2)}
build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    cmake --build build -j "$jobs" --target tw-init
}
quietly "Building tw-init in build/ (CMake, Ninja)" build

mkdir -p build/examples-out
for report in examples/*.json; do
  name=$(basename "$report" .json)
  echo "== $report"
  build/tw-init run "$report" -o "build/examples-out/$name.out.json"
  build/tw-init report "build/examples-out/$name.out.json" >/dev/null
done
