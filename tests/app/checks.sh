# Sourced by the scripts beside it: a failed check says what it checked, what it found, and how to run the
# script again.

# The command that runs the sourcing script again, with the arguments that it was given.
rerun=$(printf '%q ' "$0" "$@")
rerun=${rerun% }

# A script that is stopped still cleans up after itself: its EXIT trap runs.
trap 'exit 130' INT
trap 'exit 143' TERM

# fail MESSAGE [FILE]: stops with MESSAGE, what FILE holds (what the game printed), and how to run again.
fail() {
  echo "FAILED: $1" >&2
  if [[ -n ${2:-} ]]; then
    echo "--- $2:" >&2
    cat -- "$2" >&2 || true
    echo "---" >&2
  fi
  echo "To run it again: $rerun" >&2
  exit 1
}

# expect_line WHAT PATTERN FILE...: some line of the files matches the extended PATTERN, or WHAT has failed.
expect_line() {
  grep -aqE -- "$2" "${@:3}" && return
  fail "$1: no line of ${*:3} matches \"$2\""
}

# no_line WHAT PATTERN FILE...: the files are there, and no line of them matches the extended PATTERN, or WHAT
# has failed.
no_line() {
  local file found status=0
  for file in "${@:3}"; do [[ -f $file ]] || fail "$1: there is no $file to look in"; done
  found=$(grep -aE -- "$2" "${@:3}" 2>&1) || status=$?
  ((status != 1)) || return 0
  ((status == 0)) || fail "$1: ${*:3} could not be read: $found"
  fail "$1: ${*:3} has lines that match \"$2\":
$found"
}
