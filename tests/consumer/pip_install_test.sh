#!/usr/bin/env bash
# `pip install .` as a user does it from a clone, with only the system's
# packages: a copy of the source tree (no build folders) is installed with
# --no-build-isolation --no-index into a new venv of PYTHON (with the
# system's site packages, where setuptools and wheel are), then the package
# is imported from elsewhere without PYTHONPATH or LD_LIBRARY_PATH and
# checked: its metadata, its files, its run path and one stage value.
#
#   pip_install_test.sh SOURCE_DIR PYTHON VERSION
set -euo pipefail

source_dir=$1
python=$2
version=$3
report=$source_dir/examples/column.json

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "pip install test: $*" >&2
  exit 1
}

# The files a clone has: tracked ones, and new ones not ignored.
mkdir "$scratch/clone"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && xargs -0 cp --parents -t "$scratch/clone")
else
  tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$scratch/clone" -xf -
fi

"$python" -m venv --system-site-packages "$scratch/venv"
# The build takes the cores it is given (ctest runs other tests beside it).
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2} \
  "$scratch/venv/bin/python" -m pip install --quiet --no-build-isolation --no-index --no-cache-dir \
    --disable-pip-version-check \
  "$scratch/clone" >"$scratch/pip.log" 2>&1 || { cat "$scratch/pip.log"; fail "pip install failed"; }

out=$(cd "$scratch" && env -u PYTHONPATH -u LD_LIBRARY_PATH "$scratch/venv/bin/python" -c '
import sys, sysconfig
from importlib import metadata
import tw_init
site = sysconfig.get_path("platlib")
assert tw_init.__file__.startswith(site + "/tw_init/"), tw_init.__file__
meta = metadata.metadata("tw_init")
assert meta["Version"] == tw_init.__version__ == sys.argv[2], (meta["Version"], tw_init.__version__)
assert meta["Summary"] and meta["Requires-Python"], meta
assert not meta.get("License") and not [c for c in meta.get_all("Classifier") or [] if "License" in c]
files = sorted(str(f) for f in metadata.files("tw_init") if f.parts[0] == "tw_init")
assert [f.split("/")[1].split(".")[0] for f in files] == \
    ["__init__", "__init__", "libtw_init", "libtw_standin", "py"], files
print(tw_init.stage_value(tw_init.load(sys.argv[1]), "T-101", "STAGE PRESSURE", 12))
' "$report" "$version") || fail "the installed package failed"
[ "$out" = "190.0" ] || fail "the installed package answered '$out', expected 190.0"

module=$(echo "$scratch"/venv/lib/python3*/site-packages/tw_init/__init__.*.so)
runpath=$(readelf -d "$module" | grep -E 'R(UN)?PATH' || true)
case $runpath in
  *"[\$ORIGIN]"*) ;;
  *) fail "the module's run path is not \$ORIGIN alone: $runpath" ;;
esac
echo "pip install test: the package installs, imports and answers"
