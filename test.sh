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

step "clang-tidy"
tools/tidy build/release

step "Tests that cross threads, under ThreadSanitizer"
build tsan
ctest --preset tsan --parallel "$(nproc)"

step "Tests, under AddressSanitizer and UndefinedBehaviorSanitizer"
build asan
ctest --preset asan --parallel "$(nproc)"
