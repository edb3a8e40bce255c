#!/usr/bin/env bash
# killed_campaign.sh PLAYTEST [ROUNDS]: a campaign that is killed with SIGKILL at random moments. Each time it
# must relaunch with readable preferences and stores, and with no less progress than it had saved.
set -euo pipefail
playtest=$1
rounds=${2:-20}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data

# Nothing before the first win. Whether the file can be read at all, the relaunch's log tells.
saved_level() {
  local level
  level=$(sed -n 's/^ *"LatestLevel": \([0-9]*\).*/\1/p' "$data/preferences.json")
  echo "${level:-0}"
}

for ((round = 1; round <= rounds; round++)); do
  "$playtest" campaign --data-dir "$data" --levels 30 >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [[ -e $data/preferences.json ]] || continue

  saved=$(saved_level)
  : >"$data/morvane.log"
  if ! "$playtest" campaign --data-dir "$data" --levels 1 >"$work/out" 2>&1; then
    echo "Round $round: after a kill the game did not win a level. It said:" >&2
    cat "$work/out" >&2
    exit 1
  fi
  if grep -aE "damaged|lost|Error raised at" "$data/morvane.log"; then
    echo "Round $round: a kill left a damaged file" >&2
    exit 1
  fi
  if ((saved_after = $(saved_level), saved_after < saved)); then
    echo "Round $round: LatestLevel was $saved when the game was killed, and $saved_after after a relaunch" >&2
    exit 1
  fi
done
