#!/usr/bin/env bash
# killed_campaign.sh PLAYTEST [ROUNDS [SEED]]: a campaign that is killed with SIGKILL at random moments. Each time
# it must relaunch with readable preferences and stores, and with no less progress than it had saved. The
# moments come from SEED, which is printed: pass it back to kill at the same moments again.
set -euo pipefail
playtest=$1
rounds=${2:-20}
seed=${3:-$((SRANDOM % 32768))}
set -- "$playtest" "$rounds" "$seed"
source "$(dirname "$0")/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
echo "Killing $rounds campaigns at moments from seed $seed"
RANDOM=$seed

# Nothing before the first win. Whether the file can be read at all, the relaunch's log tells.
saved_level() {
  local level
  level=$(sed -n 's/^ *"LatestLevel": \([0-9]*\).*/\1/p' "$data/preferences.json")
  echo "${level:-0}"
}

checked=0
for ((round = 1; round <= rounds; round++)); do
  # Drawn here, not in a subshell: each subshell draws from a fresh seed of its own.
  printf -v moment '0.%03d' $((RANDOM % 1000))
  "$playtest" campaign --data-dir "$data" --levels 30 >/dev/null 2>&1 &
  pid=$!
  sleep "$moment"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [[ -e $data/preferences.json ]] || continue
  checked=$((checked + 1))

  killed="Round $round, killed after $moment s"
  saved=$(saved_level)
  : >"$data/morvane.log"
  "$playtest" campaign --data-dir "$data" --levels 1 >"$work/out" 2>&1 ||
    fail "$killed: the relaunch did not win a level" "$work/out"
  no_line "$killed: the relaunch reads every file whole" "damaged|lost|Error raised at" "$data/morvane.log"
  saved_after=$(saved_level)
  ((saved_after >= saved)) ||
    fail "$killed: LatestLevel was $saved when the game was killed, and $saved_after after a relaunch" "$work/out"
done
((checked)) || fail "No round saved anything before it was killed, so no relaunch was checked"
echo "$checked of $rounds killed campaigns relaunched with their progress"
