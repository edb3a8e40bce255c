#!/usr/bin/env bash
# Installs what is missing, then builds and runs every check. The checks of the optimised game, clang-tidy and
# the builds and tests under the sanitizers go on side by side, each a lane of steps. A step's output is kept in
# build/checks/, and shown whole if it fails; then the other lanes are stopped.
set -euo pipefail
cd "$(dirname "$0")"
source tests/app/checks.sh

logs=build/checks
rm -rf "$logs"
mkdir -p "$logs"
scratch=$(mktemp -d)
lanes=()
step_job=""  # The step that this shell runs itself, in a process group of its own.
stop_lanes() {
  for lane in "${lanes[@]}" $step_job; do kill -TERM -- "-$lane" 2>/dev/null || true; done
  wait || true
}
trap 'stop_lanes; rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM
set -m  # Each lane in a process group of its own, so that stopping it stops all that it started.

# step NAME COMMAND...: runs COMMAND, with its output in a file of its own. Says how long it took and the last
# line of what it said, or all that it said when it fails.
step() {
  local name=$1 log start=$SECONDS status=0
  log=$logs/${name//[^a-zA-Z0-9]/_}.log
  shift
  # In the background, so that a function's commands still stop it at their first failure.
  "$@" >"$log" 2>&1 &
  step_job=$!
  wait $! || status=$?
  step_job=""
  if ((status)); then
    printf '\n== FAILED (status %d): %s, after %d s. It said:\n' "$status" "$name" $((SECONDS - start)) >&2
    cat "$log" >&2
    printf '== Its output is in %s\n' "$log" >&2
    return "$status"
  fi
  local said
  said=$(grep -aE '[0-9]+ (tests )?(passed|failed)' "$log" | tail -n 1 || true)
  [[ -n $said ]] || said=$(grep -av '^\s*$' "$log" | tail -n 1 || true)
  printf '== %4d s  %-62s (done at %d s) %s\n' $((SECONDS - start)) "$name" "$SECONDS" "${said:0:100}"
}

# lane COMMAND...: runs COMMAND, a step or a function of steps, beside the other lanes.
lane() {
  (set +m && "$@") &
  lanes+=($!)
}

configure() { cmake --preset "$1" --log-level=WARNING >/dev/null; }
build() { configure "$1" && cmake --build --preset "$1" -- --quiet; }
# The sanitizer builds and clang-tidy leave the processors to the release build and to the tests while they
# want them, so that a test that waits on a real thread is not starved.
behind() { configure "$1" && nice -n 10 cmake --build --preset "$1" -- --quiet; }


solve_everywhere() {
  build/release/morvane-playtest check
  for screen in "--size 540x960 --fps 60" "--size 1080x2520 --fps 30" "--size 768x1024 --fps 120"; do
    for detours in "" --detours; do
      echo "solve $screen $detours"
      # shellcheck disable=SC2086 # Each holds several words.
      build/release/morvane-playtest solve $screen $detours
    done
  done
}

playthroughs=$scratch/playthroughs
campaign() { build/release/morvane-playtest campaign --data-dir "$playthroughs/$1" "${@:2}"; }
campaigns() {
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
  # And where earlier launches cached a remote configuration that gives special levels free.
  campaign "alternate-next" --levels 11 --special abort
  # Refused consent: Firebase hears of the consent and of nothing else.
  local journal=$playthroughs/refused/analytics.jsonl heard
  expect_line "After a refusal, the journal holds the consent platform's answer" '"service":"usercentrics"' "$journal"
  heard=$(grep '"service":"firebase"' "$journal" | grep -vE '"event":"set_(consent|collection)"' || true)
  [[ -z $heard ]] || rerun="build/release/morvane-playtest campaign --data-dir DIR --levels 3 --region eea --consent refuse" \
    fail "After a refusal, Firebase heard only of the consent, but $journal has:
$heard"
}

game_checks() {
  step "Content, and every level played by touch" solve_everywhere
  step "Whole playthroughs by touch" campaigns
  step "The real game in a virtual display, by mouse" tests/app/real_window.sh build/release/morvane
  step "Killed at random moments" tests/app/killed_campaign.sh build/release/morvane-playtest 40
  step "Damaged data" tests/app/damaged_data.sh build/release/morvane-playtest
  step "Abused data" tests/app/abused_data.sh build/release/morvane-playtest
}

# monkeys SEED...: a monkey for each seed at once. The first to fail stops the others.
monkeys() {
  local -A seeds=()
  local seed pid status
  for seed in "$@"; do
    build/asan/morvane-playtest monkey --seed "$seed" --minutes 20 >"$scratch/monkey_$seed" 2>&1 &
    seeds[$!]=$seed
  done
  while ((${#seeds[@]})); do
    status=0
    wait -n -p pid "${!seeds[@]}" || status=$?
    seed=${seeds[$pid]}
    unset "seeds[$pid]"
    if ((status)); then
      kill "${!seeds[@]}" 2>/dev/null || true
      rerun="build/asan/morvane-playtest monkey --seed $seed --minutes 20" \
        fail "The monkey of seed $seed failed with status $status, and the others were stopped" "$scratch/monkey_$seed"
    fi
    tail -n 2 "$scratch/monkey_$seed"
  done
}

asan() {
  step "Build under AddressSanitizer and UndefinedBehaviorSanitizer" behind asan
  step "Tests, under AddressSanitizer and UndefinedBehaviorSanitizer" ctest --preset asan --parallel "$(nproc)"
  step "Mischief, under AddressSanitizer and UndefinedBehaviorSanitizer" monkeys 1 2 3 4
}

tsan() {
  step "Build under ThreadSanitizer" behind tsan
  step "Tests that cross threads, under ThreadSanitizer" ctest --preset tsan --parallel "$(nproc)"
}

step "Packages" tools/install-packages --test
step "Format" tools/format --check
lane asan
lane tsan
step "Release build" build release
step "The game starts" ./run.sh --version
lane game_checks
lane step "clang-tidy" nice -n 10 tools/tidy build/release

failed=0
while ((${#lanes[@]})); do
  status=0
  wait -n -p done_lane "${lanes[@]}" || status=$?
  for i in "${!lanes[@]}"; do [[ ${lanes[i]} == "$done_lane" ]] && unset "lanes[i]"; done
  if ((status)); then
    failed=1
    break
  fi
done
((!failed)) || exit 1
echo "Every check passed in $SECONDS s"
