#!/usr/bin/env bash
# Installs the built project into a temporary prefix and uses it as an
# embedding developer would: a C program built with find_package(tw_init),
# the same program built with pkg-config, and the installed tw-init, each run
# on the example column without any path into the build tree.
#
#   consumer_test.sh BUILD_DIR SOURCE_DIR LIBDIR [C_FLAGS [PYTHON]]
#
# With PYTHON (the interpreter the Python module is built for), the module
# is installed twice and imported without PYTHONPATH or LD_LIBRARY_PATH:
# into the user base (~/.local of a HOME of its own), and into the prefix,
# where it must lie as it would under the system prefix that interpreter
# searches (Debian's /usr/local, else its own), and asked the same stage value.
set -euo pipefail

build_dir=$1
source_dir=$2
libdir=$3
c_flags=${4:-}
python=${5:-}
report=$source_dir/examples/column.json
# The example column's pressure at stage 12.
expected=190

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

fail() {
  echo "consumer test: $*" >&2
  exit 1
}

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

for file in "$libdir/libtw_init.so" "$libdir/libtw_init.so.1" "$libdir/libtw_standin.so" \
            "$libdir/libtw_standin.so.1" bin/tw-init include/tw_init/tw_init.h \
            include/tw_init/standin.h "$libdir/cmake/tw_init/tw_initConfig.cmake" \
            "$libdir/cmake/tw_init/tw_initConfigVersion.cmake" "$libdir/pkgconfig/tw_init.pc"; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
[ -e "$prefix/share/bash-completion/completions/tw-init" ] || fail "not installed: the bash completion"
# The man page is made by help2man, which the install script installs.
if command -v help2man >/dev/null; then
  [ -e "$prefix/share/man/man1/tw-init.1" ] || fail "not installed: the man page"
fi
python_package=
if [ -n "$python" ]; then
  # The site folder that interpreter gives a prefix, relative to it.
  site_of() { "$python" "$source_dir/python/site_dir.py" "$1" | sed -n 1p; }
  python_package=$prefix/$(site_of "$prefix")/tw_init
  for file in "$python_package"/__init__.*.so "$python_package/__init__.pyi" "$python_package/py.typed"; do
    [ -e "$file" ] || fail "not installed: $file"
  done
fi
for binary in "$prefix/$libdir/libtw_init.so.1" "$prefix/$libdir/libtw_standin.so.1" \
              "$prefix/bin/tw-init" ${python:+"$python_package"/__init__.*.so}; do
  if readelf -d "$binary" | grep -E 'R(UN)?PATH' | grep -qF -e "$build_dir" -e "$source_dir"; then
    fail "$binary has a run path into the build: $(readelf -d "$binary" | grep -E 'R(UN)?PATH')"
  fi
done

check_program() {
  local name=$1 program=$2
  shift 2
  local out
  out=$("$@" "$program" "$report" T-101 "STAGE PRESSURE" 12 T-101 "$scratch/$name.out.json") ||
    fail "$name failed"
  [ "$out" = "$expected" ] || fail "$name printed '$out', expected $expected"
  grep -qE '"block": ?"T-101"' "$scratch/$name.out.json" || fail "$name wrote no run entry for T-101"
}

# find_package
cmake -S "$source_dir/tests/consumer" -B "$scratch/find_package" -G Ninja \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_FLAGS="$c_flags" >/dev/null
cmake --build "$scratch/find_package" >/dev/null
check_program find_package "$scratch/find_package/stage_value" env

# pkg-config
export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
read -r -a cflags <<<"$(pkg-config --cflags tw_init)"
read -r -a libs <<<"$(pkg-config --libs tw_init)"
# shellcheck disable=SC2086
${CC:-cc} -std=c99 -Wall -Wextra -Wpedantic -Werror $c_flags "${cflags[@]}" \
  "$source_dir/tests/consumer/stage_value.c" "${libs[@]}" -o "$scratch/pkg_config_stage_value"
check_program pkg_config "$scratch/pkg_config_stage_value" \
  env LD_LIBRARY_PATH="$(pkg-config --variable=libdir tw_init)"

# The installed program finds its libraries by itself.
out=$("$prefix/bin/tw-init" stage-value "$report" T-101 "STAGE PRESSURE" 12) ||
  fail "the installed tw-init failed"
# tw-init prints the value with the profile's units.
[ "$out" = "$expected PSIA" ] || fail "the installed tw-init printed '$out', expected $expected"

# add_subdirectory (as FetchContent does): the libraries and the program,
# no tests, benchmarks, fuzz targets, Python module or install rules.
mkdir "$scratch/subdirectory"
cat >"$scratch/subdirectory/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.25)
project(uses_tw_init LANGUAGES C CXX)
add_subdirectory("$source_dir" tw_init)
add_executable(stage_value "$source_dir/tests/consumer/stage_value.c")
target_link_libraries(stage_value PRIVATE tw_init::tw_init tw_init::standin)
END
cmake -S "$scratch/subdirectory" -B "$scratch/subdirectory/build" -G Ninja >/dev/null
for option in TW_BUILD_TESTS TW_BUILD_BENCH TW_BUILD_FUZZ TW_BUILD_PYTHON TW_INSTALL; do
  grep -q "^$option:BOOL=OFF" "$scratch/subdirectory/build/CMakeCache.txt" ||
    fail "add_subdirectory leaves $option on"
done
targets=$(ninja -C "$scratch/subdirectory/build" -t targets all)
for target in tw_init/libtw_init.so tw_init/libtw_standin.so tw_init/tw-init stage_value; do
  grep -q "^$target:" <<<"$targets" || fail "add_subdirectory does not build $target"
done
if grep -qE '_tests:|tw_bench:|tw_init_python' <<<"$targets"; then
  fail "add_subdirectory builds tests, benchmarks or the Python module"
fi

if [ -n "$python" ]; then
  # Imported from a folder of its own, with no path given: the interpreter
  # must find the package, and the package its libraries, by themselves.
  python_in_scratch() {
    (cd "$scratch" && env -u PYTHONPATH -u PYTHONHOME -u PYTHONUSERBASE -u PYTHONNOUSERSITE \
       -u LD_LIBRARY_PATH "$@")
  }
  ask='
import sys, tw_init
assert tw_init.__file__.startswith(sys.argv[1] + "/"), tw_init.__file__
print(tw_init.stage_value(tw_init.load(sys.argv[2]), "T-101", "STAGE PRESSURE", 12))
'
  # The user base: installed under the HOME the interpreter is run with.
  home=$scratch/home
  mkdir "$home"
  python_in_scratch env HOME="$home" cmake --install "$build_dir" --prefix "$home/.local" >/dev/null
  user_site=$(python_in_scratch env HOME="$home" "$python" -c 'import site; print(site.getusersitepackages())')
  [ -d "$user_site/tw_init" ] || fail "the Python module is not in the user site $user_site"
  out=$(python_in_scratch env HOME="$home" "$python" -c "$ask" "$user_site" "$report") ||
    fail "the Python module in the user site failed"
  [ "$out" = "$expected.0" ] || fail "the Python module in the user site answered '$out'"

  # The system prefix: the module lies in the prefix as it would there, in
  # a folder that interpreter searches; imported from the prefix itself.
  system_prefix=/usr/local
  mapfile -t answer < <("$python" "$source_dir/python/site_dir.py" "$system_prefix")
  if [ "${answer[1]}" != searched ]; then
    system_prefix=$("$python" -c 'import sys; print(sys.prefix)')
    mapfile -t answer < <("$python" "$source_dir/python/site_dir.py" "$system_prefix")
  fi
  system_site=${answer[0]}
  [ "${answer[1]}" = searched ] || fail "$python searches no site folder under $system_prefix"
  [ "$prefix/$system_site/tw_init" = "$python_package" ] ||
    fail "the Python module went to $python_package, not to $system_site as under $system_prefix"
  out=$(python_in_scratch env PYTHONPATH="$prefix/$system_site" "$python" -c "$ask" "$prefix" "$report") ||
    fail "the installed Python module failed"
  [ "$out" = "$expected.0" ] || fail "the installed Python module answered '$out', expected $expected"
fi
echo "consumer test: find_package, pkg-config, the installed tw-init${python:+ and the Python module} work"
