#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release >&2
cmake --build "$root/build/release" >&2
exec "$root/build/release/morvane" "$@"
