#!/usr/bin/env bash
# Installs what is missing, then builds and runs every check.
set -euo pipefail
cd "$(dirname "$0")"

step() { printf '\n== %s (at %d s)\n' "$1" "$SECONDS"; }

build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$1" -- --quiet
}

step "Packages"
tools/install-packages --test

step "Format"
tools/format --check

step "Release build"
build release
./run.sh --version

step "Content, and every level played by touch"
build/release/morvane-playtest check
for screen in "--size 540x960 --fps 60" "--size 1080x2520 --fps 30" "--size 768x1024 --fps 120"; do
  for detours in "" --detours; do
    echo "solve $screen $detours"
    # shellcheck disable=SC2086 # Each holds several words.
    build/release/morvane-playtest solve $screen $detours
  done
done

step "Whole playthroughs by touch"
playthroughs=$(mktemp -d)
trap 'rm -rf "$playthroughs"' EXIT
campaign() { build/release/morvane-playtest campaign --data-dir "$playthroughs/$1" "${@:2}"; }
campaign order --levels 122  # past the end of the order, into the shuffled one
campaign order --levels 2   # and on, after a relaunch
campaign claim --levels 3 --page claim
campaign map --levels 3 --page map
campaign offline --levels 3 --network offline
campaign refused --levels 3 --region eea --consent refuse
# Over two coffins with each answer to the offer on each page, the counters kept to the model at every win.
for special in accept decline alternate; do
  for page in next map claim; do
    campaign "$special-$page" --levels 25 --special "$special" --page "$page"
  done
done
campaign "alternate-next" --levels 10 --special alternate  # and on, after a relaunch in the middle of a block
# Play on the offer, its video closed early, then No thanks: on to the eleventh level by each page.
for page in next map claim; do
  campaign "abort-$page" --levels 11 --special abort --page "$page"
done
# Refused consent: Firebase hears of the consent and of nothing else.
if grep '"service":"firebase"' "$playthroughs/refused/analytics.jsonl" | grep -vE '"event":"set_(consent|collection)"'; then
  echo "Firebase analytics heard of those events after consent was refused" >&2
  exit 1
fi

step "The real game in a virtual display, by mouse"
tests/app/real_window.sh build/release/morvane

step "Killed at random moments, and damaged or unwritable data"
tests/app/killed_campaign.sh build/release/morvane-playtest 40
tests/app/damaged_data.sh build/release/morvane-playtest
tests/app/abused_data.sh build/release/morvane-playtest

step "clang-tidy"
tools/tidy build/release

step "Tests that cross threads, under ThreadSanitizer"
build tsan
ctest --preset tsan --parallel "$(nproc)"

step "Tests, under AddressSanitizer and UndefinedBehaviorSanitizer"
build asan
ctest --preset asan --parallel "$(nproc)"

step "Mischief, under AddressSanitizer and UndefinedBehaviorSanitizer"
monkeys=()
for seed in 1 2 3 4; do
  build/asan/morvane-playtest monkey --seed "$seed" --minutes 20 >"$playthroughs/monkey_$seed" 2>&1 &
  monkeys+=($!)
done
for seed in 1 2 3 4; do
  if ! wait "${monkeys[seed - 1]}"; then
    cat "$playthroughs/monkey_$seed" >&2
    exit 1
  fi
  tail -n 2 "$playthroughs/monkey_$seed"
done
