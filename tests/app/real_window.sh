#!/usr/bin/env bash
# real_window.sh PROGRAM: the real game in a virtual display, from an empty data folder, played with real
# mouse events. The places are those of a 540x960 window, in pixels from its top left.
set -euo pipefail
game=$1

work=$(mktemp -d)
data=$work/data
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, whichever number is free.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1080x1920x24 -nolisten tcp &
pids+=($!)
read -r -t 30 -u "$displayfd" number
export DISPLAY=:$number

launch() {
  "$game" --size 540x960 --data-dir "$data" --region eea --network online >>"$work/game.out" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  window=$(xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1)
}

click() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

# A drag in small steps, as a hand makes it.
drag() {
  local steps=12
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  for ((step = 1; step <= steps; step++)); do
    sleep 0.03
    xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / steps)) $(($2 + ($4 - $2) * step / steps))
  done
  sleep 0.1
  xdotool mouseup 1
}

saved_level() { sed -n 's/^ *"CurrentLevel": \([0-9]*\).*/\1/p' "$data/preferences.json"; }

# expect_saved_level N WHEN: the saved level is N, or the test fails with what the game said.
expect_saved_level() {
  local level
  level=$(saved_level)
  [[ $level == "$1" ]] && return
  echo "The saved level is ${level:-missing}, not $1, $2. The game said:" >&2
  cat "$work/game.out" >&2
  exit 1
}

stop() {
  kill -TERM "$game_pid"
  wait "$game_pid"
}

launch
sleep 8
click 344 561  # Accept, on the consent popup
sleep 6
click 437 257  # The notebook's close button
sleep 3
drag 400 451 318 730  # The banana to the floor
sleep 8
click 270 847  # Next
sleep 4
stop
expect_saved_level 1 "after a win and Next"

launch
sleep 8
stop
expect_saved_level 1 "after a relaunch, which must be on the second level"
