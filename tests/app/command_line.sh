#!/usr/bin/env bash
# command_line.sh PROGRAM: what the game answers before it has started.
set -euo pipefail
game=$1

"$game" --version | grep -E '^Morvane [0-9]+\.[0-9]+\.[0-9]+$'
"$game" --help | grep -e --data-dir
# Without HOME, the default data folder is still absolute: never one under wherever the game was started.
env -u HOME -u XDG_DATA_HOME "$game" --help | grep -e '--data-dir DIR=/'

# refuses MESSAGE COMMAND...
refuses() {
  local output
  if output=$("${@:2}" 2>&1); then
    echo "Did not fail: ${*:2}" >&2
    exit 1
  fi
  grep -e "$1" <<<"$output"
}

refuses --no-such-option "$game" --no-such-option

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
refuses 'already running' flock "$data" env SDL_VIDEODRIVER=offscreen timeout 60 "$game" --data-dir "$data"

# no_display MESSAGE [VARIABLE=VALUE]: without a display that can be reached, the game says so and stops.
no_display() {
  refuses "$1" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "${@:2}" timeout 60 "$game" --data-dir "$data"
}
no_display 'neither DISPLAY nor WAYLAND_DISPLAY is set'
no_display 'DISPLAY names ":999", which cannot be reached' DISPLAY=:999
