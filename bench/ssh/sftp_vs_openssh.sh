#!/bin/sh
# Runs bench_ssh's SFTP transfers (needs root: it starts its own sshd and test
# users) and prints our times against OpenSSH's sftp on the same sshd, with
# OpenSSH's own cipher choice and with the one ours prefers; then bench_core's
# folder of 2,000 small files through the transfer worker against `sftp -r`.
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
for way in ("Upload", "Download"):
    ours = find(f"BM_SftpUpload_Ours" if way == "Upload" else "BM_SftpDownload_Ours")
    for arg, label in (("0", "OpenSSH's cipher"), ("1", "same cipher")):
        theirs = find(f"BM_Sftp{way}_OpenSsh/{arg}")
        r = ours["real_time"] / theirs["real_time"]
        mib = lambda b: b["bytes_per_second"] / 2**20
        print(f"{way.lower()} 128 MiB, sftp with {label}: ours {ours['real_time']:.0f} ms ({mib(ours):.0f} MiB/s), "
              f"OpenSSH {theirs['real_time']:.0f} ms ({mib(theirs):.0f} MiB/s), ratio {r:.2f} (goal < 1)")
PY
"$build/bench/bench_core" --benchmark_filter='SftpTree' --benchmark_out="$tree" --benchmark_out_format=json >/dev/null
python3 - "$tree" <<'PY'
import json, sys
runs = {b["run_name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
for way in ("Upload", "Download"):
    find = lambda name: next(v for k, v in runs.items() if k == name or k.startswith(name + "/"))
    ours, theirs = find(f"BM_SftpTree{way}_Ours"), find(f"BM_SftpTree{way}_OpenSsh")
    r = ours["real_time"] / theirs["real_time"]
    print(f"{way.lower()} a folder of 2,000 small files, sftp -r: ours {ours['real_time']:.0f} ms, "
          f"OpenSSH {theirs['real_time']:.0f} ms, ratio {r:.2f} (goal < 1)")
PY
