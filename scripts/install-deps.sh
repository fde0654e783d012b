#!/usr/bin/env bash
# Installs the Debian packages that building and testing tw_init needs, when
# they are missing. As root it installs them, saying which in one line (apt's
# own output only when it fails); otherwise it names them.
#
#   scripts/install-deps.sh           # build, tests, examples
#   scripts/install-deps.sh --bench   # and what bench/end_to_end.sh runs
set -euo pipefail
. "$(dirname "$0")/quietly.sh"

packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
          rapidjson-dev libcli11-dev
          # tw-init allocates with mimalloc (the build works without it)
          libmimalloc-dev
          # tw-init graph -T svg, and the man page made at build time
          graphviz help2man
          # the fuzz targets and the clang sanitizer build
          clang libclang-rt-dev llvm
          # the installed-package test: a C compiler, pkg-config, readelf
          gcc pkg-config binutils
          # the Python module and the Python tests (schema, module, stubs)
          python3 python3-dev pybind11-dev python3-pytest python3-jsonschema python3-mypy
          # pip install . (setup.py through CMake) and its test in a venv
          python3-pip python3-setuptools python3-wheel python3-venv
          # the report page's test in a browser (headless Chromium)
          chromium chromium-driver)
if [ "${1:-}" = "--bench" ]; then
  # the end-to-end benchmark: timing, peak memory, the floor program
  packages+=(hyperfine time libsimdjson-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  install_missing() {
    apt-get -o DPkg::Lock::Timeout=900 update -qq &&
      apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
  }
  quietly "Installing ${#missing[@]} Debian packages (apt): ${missing[*]}" install_missing >&2
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
