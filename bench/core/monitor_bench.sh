#!/bin/sh
# Runs the monitoring benchmark of bench_core (needs root: it starts its own
# sshd and test users) and prints our figures beside the goals. The headline
# is the real status script: a server count the sshd of this machine can
# carry runs with the script executing for every update and, right after,
# with the same count answered from captured outputs, a few times over; the
# CPU per refresh of the two and their ratio come from those pairs. Then our
# figures for 50, 100 and 200 servers and the ratio to OpenSSH's client over
# a ControlMaster. Each run is a process of its own, so peak RSS and threads
# belong to that run alone.
#
# Usage: bench/core/monitor_bench.sh <build dir> [seconds per run] [replay|real|both|headline]
#   seconds:  measured time per run (default 60); before it, one pass
#             connects and CORVANE_MONITOR_WARMUP passes (default 30) fill
#             the status histories
#   replay:   50, 100 and 200 servers answered with captured outputs of the
#             real script (the figures of our process; default)
#   real:     the real script runs on the sshd for every update; on a small
#             machine the scripts saturate it
#   headline: the real-script pairs only
# CORVANE_MONITOR_REAL_SERVERS: server count of the pairs (10 or 20,
# default 20); CORVANE_MONITOR_PAIRS: how many pairs (default 3).
set -eu
build=${1:?build directory}
seconds=${2:-60}
mode=${3:-replay}
pairServers=${CORVANE_MONITOR_REAL_SERVERS:-20}
pairs=${CORVANE_MONITOR_PAIRS:-3}
bin="$build/bench/bench_core"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export CORVANE_MONITOR_SECONDS="$seconds"

case "$mode" in
replay) flags=1 ;;
real) flags=0 ;;
both) flags="1 0" ;;
headline) flags= ;;
*) echo "mode: replay, real, both or headline" >&2; exit 2 ;;
esac
case "$pairServers" in
10 | 20) ;;
*) echo "CORVANE_MONITOR_REAL_SERVERS: 10 or 20" >&2; exit 2 ;;
esac

run() { # name filter
    "$bin" --benchmark_filter="$2" --benchmark_out="$out/$1.json" --benchmark_out_format=json \
        >/dev/null 2>"$out/$1.log" || { cat "$out/$1.log" >&2; exit 1; }
}

i=1
while [ "$i" -le "$pairs" ]; do
    run "pair_real_$i" "^BM_Monitor/$pairServers/0/"
    run "pair_replay_$i" "^BM_Monitor/$pairServers/1/"
    i=$((i + 1))
done
for r in $flags; do
    for n in 50 100 200; do
        run "monitor_${n}_$r" "^BM_Monitor/$n/$r/"
    done
    run "openssh_$r" "^BM_OpenSshControlMaster/[0-9]+/[0-9]+/$r/"
done
run parse '^BM_ParseCapturedStatus$'
run exec '^BM_SshExecStatus'

python3 - "$out" "$seconds" <<'PY'
import glob, json, os, statistics, sys
out, seconds = sys.argv[1], sys.argv[2]
runs = {}
for path in glob.glob(os.path.join(out, "*.json")):
    name = os.path.basename(path)[:-5]
    runs[name] = json.load(open(path))["benchmarks"][0]
for path in sorted(glob.glob(os.path.join(out, "*.log"))):
    for line in open(path):
        if line.startswith("warning: "):
            print(f"[{os.path.basename(path)[:-4]}] {line.rstrip()}")

print(f"Monitoring at the 3 s interval, {seconds} s measured per run (steady state, after the warm-up passes)")
pairs = []
for i in range(1, 100):
    real, replay = runs.get(f"pair_real_{i}"), runs.get(f"pair_replay_{i}")
    if not real or not replay:
        break
    pairs.append((real, replay))
if pairs:
    n = int(pairs[0][0]["servers"])
    print(f"Headline: the real status script running on the sshd for every update, {n} servers, "
          f"each run followed by one with the output replayed")
    print("%4s %22s %22s %7s %9s %7s %7s" % ("pair", "real us/refresh (done)", "replay us/refresh (done)",
                                            "ratio", "@200 %", "sshd %", "busy %"))
    ratios, fulls = [], []
    for i, (real, replay) in enumerate(pairs, 1):
        ratio = real["cpu_us_per_refresh"] / replay["cpu_us_per_refresh"] if replay["cpu_us_per_refresh"] else 0
        full = real["cpu_us_per_refresh"] * 200 / 3 / 1e4
        ratios.append(ratio)
        fulls.append(full)
        print("%4d %12.0f (%4d/%-4d) %12.0f (%4d/%-4d) %7.2f %9.2f %7.0f %7.0f" % (
            i, real["cpu_us_per_refresh"], real["updates_finished"], real["expected_updates"],
            replay["cpu_us_per_refresh"], replay["updates_finished"], replay["expected_updates"], ratio, full,
            real["sshd_cpu_pct_core"], real["machine_busy_pct"]))
        where = lambda b: "/".join("%.0f" % b.get(k + "_us_per_refresh", 0) for k in ("ui", "ssh", "rest"))
        print(f"     us per refresh by thread, UI / SSH event threads / parse workers and the rest: real {where(real)}, "
              f"replayed {where(replay)}")
        if real["updates_failed"] or real["warnings"] or replay["updates_failed"] or replay["warnings"]:
            print(f"     failed updates {real['updates_failed']:.0f}/{replay['updates_failed']:.0f}, "
                  f"warnings {real['warnings']:.0f}/{replay['warnings']:.0f} (real/replay)")
    med = statistics.median
    ok = lambda c: "met" if c else "MISSED"
    print(f"  median ratio real / replayed: {med(ratios):.2f} (goal at most 1.3: {ok(med(ratios) <= 1.3)})")
    print(f"  real script, CPU per refresh per server, as % of one core at 200 servers: {med(fulls):.2f} % "
          f"(goal under 3 %, i.e. at most 450 us per refresh: {ok(med(fulls) < 3)})")
    print(f"  replayed, the same: {med(r['cpu_us_per_refresh'] for _, r in pairs) * 200 / 3 / 1e4:.2f} %")
head = ("servers", "mode", "refreshed", "ticks ok", "pass max", "us/refresh", "% core", "% @full",
        "idle %", "peak RSS", "RSS q1->end", "threads", "sshd %", "busy %", "load")
print("%7s %6s %11s %8s %9s %10s %6s %7s %6s %8s %13s %7s %6s %6s %5s" % head)
for r, mode in (("1", "replay"), ("0", "real")):
    for n in (50, 100, 200):
        b = runs.get(f"monitor_{n}_{r}")
        if not b:
            continue
        full = b["cpu_us_per_refresh"] * n / 3 / 1e4  # % of one core if every server is refreshed every tick
        print("%7d %6s %5d/%-5d %4d/%-3d %7.0fms %10.0f %6.2f %7.2f %6.2f %6.1fMB %5.1f->%5.1fMB %7d %6.0f %6.0f %5.1f" % (
            n, mode, b["updates_finished"], b["expected_updates"], b["complete_windows"], b["windows"],
            b["max_pass_ms"], b["cpu_us_per_refresh"], b["cpu_pct_core"], full, b["idle_cpu_pct_core"],
            b["peak_rss_mib"], b["rss_quarter_mib"], b["rss_end_mib"], b["max_threads"],
            b["sshd_cpu_pct_core"], b["machine_busy_pct"], b["load_avg"]))
        print(f"        timer ticks {b['min_tick_gap_ms'] / 1000:.1f}-{b['max_tick_gap_ms'] / 1000:.1f} s apart; "
              f"first pass {b['connected']:.0f}/{n} finished in {b['connect_s']:.1f} s; {b['warmup_passes']:.0f} passes "
              f"filling the histories took {b['warmup_s']:.0f} s; RSS warm/q1/end {b['rss_warm_mib']:.1f}/"
              f"{b['rss_quarter_mib']:.1f}/{b['rss_end_mib']:.1f} MB, heap in use {b['heap_warm_mib']:.1f}/"
              f"{b['heap_quarter_mib']:.1f}/{b['heap_end_mib']:.1f} MB, threads q1/end "
              f"{b['threads_quarter']:.0f}/{b['threads']:.0f}")
        if b["connected"] != n or b["updates_failed"] or b["warnings"]:
            print(f"        first pass: {b['connected']:.0f}/{n} finished in {b['connect_s']:.1f} s; "
                  f"failed updates {b['updates_failed']:.0f}; warnings {b['warnings']:.0f}")
p = runs.get("parse")
if not p:
    sys.exit(0)
print(f"Parts of one refresh: parsing (cut + status update of a captured output) {p['cpu_time']:.0f} us CPU")
labels = {"0": "replayed status output (one piece)", "-1": "real status script",
          "-2": "real script through the status command line (collected, written once)",
          "2000": "sleep 2 (an open channel waiting)"}
for b in json.load(open(os.path.join(out, "exec.json")))["benchmarks"]:
    arg = b["run_name"].split("/")[1]
    print(f"  SSH layer alone, one command on an open connection, {labels.get(arg, arg)}: "
          f"{b['cpu_us_per_run']:.0f} us CPU, output in {b['output_chunks']:.0f} pieces, {b['real_time']:.0f} ms")

for r, mode in (("1", "replay"), ("0", "real")):
    o = runs.get(f"openssh_{r}")
    ours = runs.get(f"monitor_200_{r}")
    if not o or not ours:
        continue
    print(f"OpenSSH ssh -S over one ControlMaster ({mode}, {o['runs']:.0f} runs, {o['failures']:.0f} failed): "
          f"{o['cpu_us_per_run']:.0f} us CPU per run (mux clients {o['client_cpu_us_per_run']:.0f} + "
          f"master {o['master_cpu_us_per_run']:.0f})")
    print(f"  ratio ours / OpenSSH at 200 servers: {ours['cpu_us_per_refresh'] / o['cpu_us_per_run']:.3f} "
          f"(mux clients only: {ours['cpu_us_per_refresh'] / o['client_cpu_us_per_run']:.3f})")

b = runs.get("monitor_200_1") or runs.get("monitor_200_0")
if b:
    ok = lambda c: "met" if c else "MISSED"
    every = b["complete_windows"] == b["windows"] and b["updates_finished"] >= b["expected_updates"]
    full = b["cpu_us_per_refresh"] * 200 / 3 / 1e4
    growth = b["rss_end_mib"] - b["rss_quarter_mib"]
    print("Goals at 200 servers:")
    print(f"  all 200 refreshed every tick: {ok(every)} ({b['complete_windows']:.0f}/{b['windows']:.0f} ticks, "
          f"{b['updates_finished']:.0f}/{b['expected_updates']:.0f} updates, machine busy {b['machine_busy_pct']:.0f} %)")
    print(f"  under 5 % of one core: {ok(max(full, b['cpu_pct_core']) < 5)} "
          f"({b['cpu_pct_core']:.2f} % measured, {full:.2f} % with every server refreshed every tick)")
    print(f"  under 100 MB RSS: {ok(b['peak_rss_mib'] < 100)} (peak {b['peak_rss_mib']:.1f} MB)")
    print(f"  memory flat: {ok(growth <= max(1.0, 0.05 * b['rss_quarter_mib']))} "
          f"(RSS {b['rss_quarter_mib']:.1f} MB after the first quarter, {b['rss_end_mib']:.1f} MB at the end; "
          f"heap in use {b['heap_quarter_mib']:.1f} -> {b['heap_end_mib']:.1f} MB)")
    print(f"  threads: {b['max_threads']:.0f} (event threads of up to 32 connections, the worker pool, Qt)")
PY
