#!/bin/sh
# Runs bench_ssh (needs root: it starts its own sshd and test users) and
# prints our times against OpenSSH's client on the same sshd.
# Usage: bench/ssh/ssh_vs_openssh.sh <build dir>
set -eu
build=${1:?build directory}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
out2=$(mktemp)
trap 'rm -f "$out" "$out2"' EXIT
"$build/bench/bench_ssh" --benchmark_filter='Exec|Connect' --benchmark_out="$out" --benchmark_out_format=json \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true >/dev/null
"$build/bench/bench_ssh" --benchmark_filter='Concurrent' --benchmark_out="$out2" --benchmark_out_format=json \
    >/dev/null
python3 - "$out" "$out2" <<'PY'
import json, sys
runs = {b["run_name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"}
runs.update({b["run_name"]: b for b in json.load(open(sys.argv[2]))["benchmarks"]})
def find(prefix): return next(v for k, v in runs.items() if k.startswith(prefix + "/") or k == prefix)
def ms(name): return find(name)["real_time"]
def line(label, ours, theirs, goal):
    r = ms(ours) / ms(theirs)
    print(f"{label}: ours {ms(ours):.2f} ms, OpenSSH {ms(theirs):.2f} ms, ratio {r:.2f} (goal <= {goal})")
line("(a) command on an open connection vs ssh -S", "BM_Exec_Ours", "BM_Exec_OpenSshControlMaster", "1.1")
line("(b) connect + login + true vs ssh BatchMode", "BM_Connect_Ours", "BM_Connect_OpenSsh", "1.0")
c = find("BM_Concurrent200_Ours")
print(f"(c) 200 concurrent connections, one command each: {c['real_time']:.0f} ms, peak RSS {c['peak_rss_mib']:.1f} MiB")
PY
