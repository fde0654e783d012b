# Sourced by the scripts: `quietly "what it does" command...` prints the one
# line, runs the command with its output kept aside, and shows that output
# only when the command fails (with the command's exit status).
quietly() {
  local what=$1 log status=0
  shift
  echo "$what"
  log=$(mktemp)
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$log" >&2
    echo "failed ($status): $*" >&2
  fi
  rm -f "$log"
  return "$status"
}
