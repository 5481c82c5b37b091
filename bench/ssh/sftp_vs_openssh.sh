#!/bin/sh
# Runs bench_ssh's SFTP transfers (needs root: it starts its own sshd and test
# users) and prints our throughput against OpenSSH's sftp on the same sshd for
# a 1 GiB file: directly, with OpenSSH's own cipher choice and with the one
# ours prefers, and through a jump host against `sftp -J`; then bench_core's
# folder of 2,000 small files through the transfer worker against `sftp -r`.
# A ratio is our throughput over OpenSSH's (above 1: ours is faster).
# The payload and its copies (about 4 GiB) live under $TMPDIR (/tmp).
# Usage: bench/ssh/sftp_vs_openssh.sh <build dir>
set -eu
build=${1:?build directory}
out=$(mktemp)
tree=$(mktemp)
trap 'rm -f "$out" "$tree"' EXIT
"$build/bench/bench_ssh" --benchmark_filter='Sftp' --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 - "$out" <<'PY'
import json, sys
runs = {b["run_name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
def find(name): return next(v for k, v in runs.items() if k == name or k.startswith(name + "/"))
mib = lambda b: b["bytes_per_second"] / 2**20
def line(label, ours, theirs, goal):
    failed = [b for b in (ours, theirs) if b.get("error_occurred")]
    if failed:
        print(f"{label}: failed: " + "; ".join(f"{b['run_name']}: {b.get('error_message')}" for b in failed))
        return
    r = mib(ours) / mib(theirs)
    print(f"{label}: ours {mib(ours):.0f} MiB/s ({ours['real_time']:.0f} ms), "
          f"OpenSSH {mib(theirs):.0f} MiB/s ({theirs['real_time']:.0f} ms), ratio {r:.2f} (goal >= {goal})")
goals = {"Download": "1.5", "Upload": "1.1"}
for way in ("Download", "Upload"):
    ours = find(f"BM_Sftp{way}_Ours/jump:0")
    for arg, label in (("0", "OpenSSH's cipher"), ("1", "same cipher")):
        line(f"{way.lower()} 1 GiB, sftp with {label}", ours, find(f"BM_Sftp{way}_OpenSsh/cipher:{arg}/jump:0"),
             goals[way])
for way in ("Download", "Upload"):
    line(f"{way.lower()} 1 GiB through a jump host, sftp -J", find(f"BM_Sftp{way}_Ours/jump:1"),
         find(f"BM_Sftp{way}_OpenSsh/cipher:0/jump:1"), "1.0")
PY
"$build/bench/bench_core" --benchmark_filter='SftpTree' --benchmark_out="$tree" --benchmark_out_format=json >/dev/null
python3 - "$tree" <<'PY'
import json, sys
runs = {b["run_name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
def find(name): return next(v for k, v in runs.items() if k == name or k.startswith(name + "/"))
mib = lambda b: b["bytes_per_second"] / 2**20
for way in ("Download", "Upload"):
    ours, theirs = find(f"BM_SftpTree{way}_Ours"), find(f"BM_SftpTree{way}_OpenSsh")
    r = theirs["real_time"] / ours["real_time"]
    print(f"{way.lower()} a folder of 2,000 small files, sftp -r: ours {ours['real_time']:.0f} ms "
          f"({mib(ours):.1f} MiB/s), OpenSSH {theirs['real_time']:.0f} ms ({mib(theirs):.1f} MiB/s), "
          f"ratio {r:.2f} (goal >= 1.0)")
PY
