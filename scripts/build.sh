#!/bin/sh
# Installs missing Debian packages, then configures and builds a preset
# (default: "default"): every target, or only the targets named after it.
# Used by run.sh and test.sh.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
[ $# -gt 0 ] && shift
"$root/scripts/setup.sh"
cd "$root"
# Two parallel compile jobs keep a 2-core machine responsive; override with JOBS.
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake --preset "$preset" >/dev/null
if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" -j "$jobs" --target "$@"
else
    cmake --build --preset "$preset" -j "$jobs"
fi
