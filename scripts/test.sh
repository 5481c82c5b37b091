#!/bin/sh
# Installs what is missing, builds and runs every test.
# The tests start their own sshd with test users and keys, so they run as
# root (through sudo when called by another user).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-debug}
"$root/scripts/build.sh" "$preset"
cd "$root"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo ctest --preset "$preset" -j "$jobs" --timeout 300
