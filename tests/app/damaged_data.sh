#!/usr/bin/env bash
# damaged_data.sh PLAYTEST: a data folder with garbage in each of its files in turn, then in both copies of
# the preferences, then one that cannot be written. The game must still reach and win a level, and its log
# must say what was wrong with each file that it reads as it starts.
set -euo pipefail
playtest=$1
source "$(dirname "$0")/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Read only when a promotion is shown (the promotion images), when the main copy is damaged, or never read back.
read_later='^([0-9a-f-]{36}|preferences\.json\.backup|analytics\.jsonl)$'

play() {
  "$playtest" campaign --data-dir "$1" --levels 1 >"$work/out" 2>&1 ||
    fail "The game did not win a level with $2" "$work/out"
}

"$playtest" campaign --data-dir "$work/good" --levels 2 >"$work/out" 2>&1 ||
  fail "The game did not win two levels on an empty data folder" "$work/out"
rm "$work/good/morvane.log"

spoil() {
  rm -rf "$work/spoilt"
  cp -r "$work/good" "$work/spoilt"
  for file in "$@"; do head -c 2000 /dev/urandom >"$work/spoilt/$file"; done
}

files=$(cd "$work/good" && find . -type f -printf '%P\n' | sort)
[[ $files == *preferences.json* ]] || fail "Two levels won left no preferences.json in $work/good, but: $files"
for file in $files; do
  spoil "$file"
  play "$work/spoilt" "garbage in $file"
  name=$(basename "$file")
  if [[ ! $file =~ $read_later ]]; then
    expect_line "With garbage in $file, the log says so" "$name.*(damaged|lost)" "$work/spoilt/morvane.log"
  fi
done

spoil preferences.json preferences.json.backup
play "$work/spoilt" "garbage in both copies of the preferences"
expect_line "With both copies of the preferences spoilt, the log says so" "There is no good copy: starting afresh" \
  "$work/spoilt/morvane.log"

# A path under a file stops root too.
touch "$work/file"
play "$work/file/data" "a data folder that cannot be written"
expect_line "With a data folder under a file, the game says that it cannot write" \
  "Cannot write $work/file/data/preferences.json: Not a directory" "$work/out"
