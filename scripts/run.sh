#!/bin/sh
# Installs what is missing, builds and starts the app.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" default
exec "$root/build/src/app/corvane" "$@"
