#!/bin/sh
# Installs what is missing, builds and runs every test.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-debug}
"$root/scripts/build.sh" "$preset"
cd "$root"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
ctest --preset "$preset" -j "$jobs" --timeout 300
