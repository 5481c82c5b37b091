#!/bin/sh
# Installs what is missing, builds the app (and only what it needs; the
# tests and benchmarks are built by test.sh) and starts it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" default corvane
exec "$root/build/src/app/corvane" "$@"
