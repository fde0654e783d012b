#!/usr/bin/env bash
# The setup scripts say in one line what they install and build, and show the
# output of apt or of the build only when it fails. Runs scripts/install-deps.sh
# and scripts/quietly.sh against stand-ins for dpkg-query, apt-get and id.
set -uo pipefail
source_dir=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every package missing; apt-get chatters and exits with $APT_STATUS.
cat >"$fake/dpkg-query" <<'SH'
#!/bin/sh
exit 1
SH
cat >"$fake/apt-get" <<'SH'
#!/bin/sh
i=0
while [ $i -lt 50 ]; do echo "apt says line $i"; i=$((i + 1)); done
exit "${APT_STATUS:-0}"
SH
cat >"$fake/id" <<'SH'
#!/bin/sh
echo 0
SH
chmod +x "$fake"/*

out=$(PATH="$fake:$PATH" APT_STATUS=0 "$source_dir/scripts/install-deps.sh" 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "install-deps.sh exited $status with apt succeeding"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "install-deps.sh printed more than one line: $out"
[[ $out == "Installing "*" Debian packages (apt): cmake "* ]] || fail "install-deps.sh said: $out"

out=$(PATH="$fake:$PATH" APT_STATUS=100 "$source_dir/scripts/install-deps.sh" 2>&1)
status=$?
[ "$status" -eq 100 ] || fail "install-deps.sh exited $status with apt failing (100)"
[[ $out == *"apt says line 49"* ]] || fail "install-deps.sh hid apt's output of a failure: $out"

# The build line of run-example.sh and test.sh.
. "$source_dir/scripts/quietly.sh"
out=$(quietly "Building x" sh -c 'echo compiler noise' 2>&1)
[ "$out" = "Building x" ] || fail "quietly printed: $out"
out=$(quietly "Building x" sh -c 'echo error: x.cpp; exit 3' 2>&1)
status=$?
[ "$status" -eq 3 ] || fail "quietly exited $status for a command that exited 3"
[[ $out == "Building x"$'\n'"error: x.cpp"$'\n'"failed (3): "* ]] || fail "quietly printed on failure: $out"

[ "$failures" -eq 0 ] && echo "setup scripts: every check passed"
exit "$failures"
