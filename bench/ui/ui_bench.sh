#!/bin/sh
# Runs bench_ui under Xvfb, once with Qt Quick's default renderer (OpenGL on
# Mesa's llvmpipe) and once with its software renderer: UI-thread time of a
# refresh pass of 200 servers, frame times while the server list scrolls,
# RSS, and the cold start of the app with 100 servers stored. Each figure is
# printed beside its goal.
#
# Usage: bench/ui/ui_bench.sh [build dir]   (default: build, the release preset)
#   cmake --preset default && cmake --build --preset default --target bench_ui corvane corvane-cli
# CORVANE_UI_BENCH_PASSES, CORVANE_UI_BENCH_SCROLL_S, CORVANE_UI_BENCH_COLD_RUNS:
# see ui_bench.cpp.
set -eu
build=${1:-build}
bench="$build/bench/bench_ui"
app="$build/src/app/corvane"
cli="$build/src/cli/corvane-cli"
for f in "$bench" "$app" "$cli"; do
    [ -x "$f" ] || { echo "missing $f: build bench_ui, corvane and corvane-cli first" >&2; exit 1; }
done

export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
run() { # title, then the command
    title=$1
    shift
    echo "== $title"
    xvfb-run -a -s "-screen 0 1600x1200x24" "$@"
}

for backend in default software; do
    if [ "$backend" = software ]; then
        export QT_QUICK_BACKEND=software
    else
        unset QT_QUICK_BACKEND
    fi
    run "$backend renderer: refresh passes, scrolling, memory" "$bench"
    run "$backend renderer: cold start" "$bench" --cold-start "$app" "$cli"
done
