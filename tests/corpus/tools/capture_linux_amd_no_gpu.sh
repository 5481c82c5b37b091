#!/bin/sh
# Captures what the Linux status function prints for AMD GPUs on a machine
# without any GPU, once per AMD tool branch of the script, into
# tests/corpus/linux/. Needs Debian's rocm-smi and radeontop installed and a
# built corvane-cli; changes nothing on the machine.
#
#   tests/corpus/tools/capture_linux_amd_no_gpu.sh <corvane-cli> [out-dir]
set -eu

CLI=${1:?usage: capture_linux_amd_no_gpu.sh <corvane-cli> [out-dir]}
OUT=${2:-$(dirname "$0")/../linux}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM

command -v rocm-smi >/dev/null && command -v radeontop >/dev/null || {
    echo "install rocm-smi and radeontop first" >&2
    exit 1
}
mkdir -p "$OUT"
"$CLI" script --family linux > "$WORK/status.sh"

capture() { # <file> <command...>
    f=$1
    shift
    "$@" > "$OUT/$f"
    echo "captured $f ($(wc -c < "$OUT/$f") bytes)"
}

# 1. rocm-smi on PATH: the script takes its branch (amd-smi is not packaged).
capture linux_status_amd_rocm_smi_no_gpu.txt dash "$WORK/status.sh" -s

# 2. Every program of the system directories except the ROCm tools, so the
#    script falls through to radeontop.
mkdir "$WORK/bin"
for dir in /usr/local/bin /usr/bin /bin /usr/sbin /sbin; do
    for p in "$dir"/*; do
        name=${p##*/}
        case $name in amd-smi | rocm-smi) continue ;; esac
        [ -x "$p" ] && [ ! -e "$WORK/bin/$name" ] && ln -s "$p" "$WORK/bin/$name"
    done
done
capture linux_status_amd_radeontop_no_gpu.txt env PATH="$WORK/bin" /bin/dash "$WORK/status.sh" -s

# 3. The tools' own standard output, before the script's `tail -n +2`.
capture linux_gpu_rocm_smi_json_no_gpu.txt rocm-smi --json
capture linux_gpu_radeontop_no_gpu.txt sh -c 'timeout 2s radeontop -d - -l 1 || true'
