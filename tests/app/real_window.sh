#!/usr/bin/env bash
# real_window.sh PROGRAM: the real game in a virtual display, from an empty data folder, played with real
# mouse events. Each move waits for what it needs: the window, a line of the log or the journal, a saved file,
# the picture of a button. The places are those of a 540x960 window, in pixels from its top left. On a
# failure the screen is kept as a picture.
set -euo pipefail
game=$1
source "$(dirname "$0")/checks.sh"

work=$(mktemp -d)
data=$work/data
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait || true  # Xvfb takes its screen's file away as it goes.
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, whichever number is free, that keeps its screen in a file.
mkdir "$work/screen"
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1080x1920x24 -nolisten tcp -fbdir "$work/screen" &
pids+=($!)
read -r -t 30 -u "$displayfd" number || fail "Xvfb gave no display within 30 s"
export DISPLAY=:$number
screen=$work/screen/Xvfb_screen0

# shoot: the screen as a picture that outlives the test, for a failure.
shoot() {
  local picture
  picture=$(mktemp --tmpdir real_window.XXXXXX.png)
  xwdtopnm "$screen" 2>/dev/null | pnmtopng >"$picture"
  echo "$picture"
}

# stuck WHAT: the game never came to WHAT.
stuck() {
  fail "The game did not come to $1 within a minute. The screen is in $(shoot)." "$work/game.out"
}

launch() {
  "$game" --size 540x960 --data-dir "$data" --region eea --network online >>"$work/game.out" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1) || stuck "a window"
  eval "$(xdotool getwindowgeometry --shell "$window")"  # Sets X and Y, the window's place on the screen.
}

# count PATTERN FILE: how many lines of FILE match the extended PATTERN, 0 while there is no FILE.
count() {
  local lines
  lines=$(grep -acE -- "$1" "$2" 2>/dev/null || true)
  echo "${lines:-0}"
}

# await_line WHAT PATTERN FILE [N]: waits until N lines (by default 1) of FILE match the extended PATTERN.
await_line() {
  local deadline=$((SECONDS + 60))
  until (($(count "$2" "$3") >= ${4:-1})); do
    ((SECONDS < deadline)) || stuck "$1 (\"$2\" in $(basename "$3"))"
    sleep 0.1
  done
}

# colours X Y...: the colour of each place of the window, as RRGGBB.
colours() {
  perl -e '
    my ($file, $left, $top, @places) = @ARGV;
    open(my $screen, "<:raw", $file) or die "$file: $!\n";
    read($screen, my $header, 100) == 100 or die "$file is no picture\n";
    my ($size, $order, $bits, $line, $colours) = (unpack("N25", $header))[0, 7, 11, 12, 19];
    while (my ($x, $y) = splice(@places, 0, 2)) {
      seek($screen, $size + 12 * $colours + ($top + $y) * $line + ($left + $x) * $bits / 8, 0);
      read($screen, my $pixel, 4);
      printf "%06x\n", ($order ? unpack("N", $pixel) : unpack("V", $pixel)) & 0xffffff;
    }' "$screen" "$X" "$Y" "$@"
}

# near RRGGBB RRGGBB: the two colours are alike, as the renderers of two machines may differ.
near() {
  local channel difference
  [[ $1 =~ ^[0-9a-f]{6}$ && $2 =~ ^[0-9a-f]{6}$ ]] || return 1  # No colour read is like none.
  for channel in 0 2 4; do
    difference=$((16#${1:channel:2} - 16#${2:channel:2}))
    ((difference * difference <= 24 * 24)) || return 1
  done
}

# alike COLOURS COLOURS: two lists of colours, one a line, are alike place by place.
alike() {
  local -a first second
  mapfile -t first <<<"$1"
  mapfile -t second <<<"$2"
  ((${#first[@]} == ${#second[@]})) || return 1
  for i in "${!first[@]}"; do near "${first[i]}" "${second[i]}" || return 1; done
}

# await_colour WHAT X Y RRGGBB: waits until the place X Y of the window shows the colour.
await_colour() {
  local deadline=$((SECONDS + 60))
  until near "$(colours "$2" "$3")" "$4"; do
    ((SECONDS < deadline)) || stuck "$1 (#$4 at $2 $3, where the window shows #$(colours "$2" "$3"))"
    sleep 0.1
  done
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

saved_level() {
  local level
  level=$(sed -n 's/^ *"CurrentLevel": \([0-9]*\).*/\1/p' "$data/preferences.json" 2>/dev/null || true)
  echo "${level:-missing}"
}

stop() {
  kill -TERM "$game_pid" 2>/dev/null || fail "The game had stopped before it was told to quit" "$work/game.out"
  wait "$game_pid" || fail "The game did not quit cleanly on SIGTERM" "$work/game.out"
}

journal=$data/analytics.jsonl
shown='"event":"LevelShow"'
# last_shown: the place in the order of the level that the journal says was shown last.
last_shown() { grep -a "$shown" "$journal" | tail -n 1 | sed -n 's/.*"LevelOrder":"\([0-9]*\)".*/\1/p'; }
backdrop=(500 250 100 700 30 300)  # Places where the park of the second level shows its sky, path and tree.
notebook_button=(420 62 f2573f)    # Where the notebook goes once it has written its hint.

launch
await_line "the consent form" "Showing Basic Consent Form" "$data/morvane.log"
await_colour "the consent form's Accept button" 400 585 32bfb0
click 400 585
await_line "the first level" "$shown" "$journal"
await_colour "the first level's notebook, closed" "${notebook_button[@]}"
drag 400 451 318 730  # The banana to the floor
await_line "the win" '"event":"LevelComplete".*"LevelOrder":"0"' "$journal"
await_colour "the Next button" 200 836 82ce4e
click 200 836
await_line "the second level" "$shown" "$journal" 2
await_colour "the second level's notebook, closed" "${notebook_button[@]}"
second_level=$(colours "${backdrop[@]}")
stop
[[ $(saved_level) == 1 ]] || fail "After a win and Next the saved level is $(saved_level), not 1" "$work/game.out"

launch
await_line "a level, after a relaunch" "$shown" "$journal" 3
await_colour "the level's notebook button, after a relaunch" "${notebook_button[@]}"
[[ $(last_shown) == "$(saved_level)" ]] ||
  fail "After a relaunch the journal says that level $(last_shown) of the order is shown, but $(saved_level) is saved.\
 The screen is in $(shoot)." "$work/game.out"
shown_now=$(colours "${backdrop[@]}")
alike "$shown_now" "$second_level" ||
  fail "After a relaunch the game shows another level than the saved one: its backdrop has the colours \
$(echo $shown_now) where the second level had $(echo $second_level). The screen is in $(shoot)." "$work/game.out"
saved=$(saved_level)
stop
[[ $(saved_level) == "$saved" ]] ||
  fail "After a relaunch that played nothing, the saved level is $(saved_level), not $saved" "$work/game.out"
echo "The game in a window won a level by mouse, and came back to the level that it had saved"
