#!/bin/sh
# Captures real outputs of the Linux status function into tests/corpus/linux/.
# Needs root (network namespaces, a loop device, a private mount namespace)
# and a built corvane-cli. Everything it creates is local to this machine and
# removed at the end; no traffic leaves the machine's own namespaces.
#
#   tests/corpus/tools/capture_linux_status.sh <corvane-cli> [out-dir]
set -eu

CLI=${1:?usage: capture_linux_status.sh <corvane-cli> [out-dir]}
OUT=${2:-$(dirname "$0")/../linux}
WORK=$(mktemp -d)
NS_A=corvane_cap_a
NS_B=corvane_cap_b
MNT=/mnt/corvane_cap
LOOP=

cleanup() {
    set +e
    [ -n "$BUSY_PID" ] && kill "$BUSY_PID" 2>/dev/null
    mountpoint -q "$MNT" && umount "$MNT"
    rmdir "$MNT" 2>/dev/null
    [ -n "$LOOP" ] && losetup -d "$LOOP"
    ip netns del "$NS_A" 2>/dev/null
    ip netns del "$NS_B" 2>/dev/null
    rm -rf "$WORK"
}
BUSY_PID=
trap cleanup EXIT INT TERM

mkdir -p "$OUT"
"$CLI" script --family linux > "$WORK/status.sh"
"$CLI" script --family linux --custom load='cat /proc/loadavg' --custom 'kernel name'='uname -s' \
    > "$WORK/custom.sh"
"$CLI" script --family linux --disable mem --disable cpu > "$WORK/disabled.sh"

# Sends 200 UDP datagrams of 1000 bytes to the discard port of a local
# address (loopback, or a link-local address inside our own namespaces).
cat > "$WORK/udp_burst.py" <<'PY'
import socket, sys
info = socket.getaddrinfo(sys.argv[1], 9, type=socket.SOCK_DGRAM)[0]
s = socket.socket(info[0], socket.SOCK_DGRAM)
for _ in range(200):
    try:
        s.sendto(b"x" * 1000, info[4])
    except OSError:
        pass
PY

capture() { # <file> <command...>
    f=$1
    shift
    "$@" > "$OUT/$f"
    echo "captured $f ($(wc -c < "$OUT/$f") bytes)"
}

# 1. Consecutive refreshes about 3 s apart, with real load in between: a busy
#    CPU, file writes reaching the disk, loopback traffic.
sh -c 'while :; do :; done' &
BUSY_PID=$!
for i in 1 2 3 4 5; do
    next=$(($(date +%s) + 3))
    capture "linux_status_refresh_$i.txt" dash "$WORK/status.sh" -s
    dd if=/dev/urandom of="$WORK/io.bin" bs=1M count=16 conv=fsync 2>/dev/null
    python3 "$WORK/udp_burst.py" 127.0.0.1
    while [ "$(date +%s)" -lt "$next" ]; do sleep 0.1; done
done
kill "$BUSY_PID"
BUSY_PID=

# 2. The same function under BusyBox sh.
capture linux_status_busybox.txt busybox sh "$WORK/status.sh" -s

# 2b. A BusyBox-only userland (as on Alpine or OpenWrt): every tool the
#     script calls that BusyBox has comes from BusyBox; lsblk, sensors and the
#     like are missing, as there.
mkdir "$WORK/bb"
for tool in cat grep date uptime ls id uname sh timeout tail; do ln -s "$(command -v busybox)" "$WORK/bb/$tool"; done
capture linux_status_busybox_applets.txt env PATH="$WORK/bb" "$(command -v busybox)" sh "$WORK/status.sh" -s

# 3. Custom commands and disabled segments.
capture linux_status_custom_cmds.txt dash "$WORK/custom.sh" -s
capture linux_status_disabled_mem_cpu.txt dash "$WORK/disabled.sh" -s

# 4. Uptimes of chosen lengths: a private mount namespace with a fake
#    /proc/uptime bind-mounted over the real one (seconds idle-seconds).
for case in 180:3min 7500:2h05 90000:1day_1h00 86700:1day_5min 442920:5days_3h02 31536000:365days; do
    secs=${case%%:*}
    name=${case#*:}
    printf '%s.00 %s.00\n' "$secs" "$secs" > "$WORK/uptime"
    capture "linux_status_uptime_$name.txt" unshare -m sh -c \
        "mount --bind '$WORK/uptime' /proc/uptime && dash '$WORK/status.sh' -s"
done

# 5. Interfaces that appear and vanish: namespace A sees lo, a veth whose peer
#    sits in namespace B, then a tap device; then the veth goes away. Traffic
#    is IPv6 link-local between the two namespaces only.
ip netns add "$NS_A"
ip netns add "$NS_B"
ip -n "$NS_A" link set lo up
ip -n "$NS_A" link add veth0 type veth peer name veth1 netns "$NS_B"
ip -n "$NS_A" link set veth0 up
ip -n "$NS_B" link set veth1 up
sleep 3 # duplicate address detection of the link-local addresses
capture linux_status_netns_1.txt ip netns exec "$NS_A" dash "$WORK/status.sh" -s
PEER=$(ip -n "$NS_B" -6 -o addr show dev veth1 scope link | sed 's/.*inet6 \([^/]*\).*/\1/')
ip netns exec "$NS_A" python3 "$WORK/udp_burst.py" "$PEER%veth0"
ip netns exec "$NS_A" python3 "$WORK/udp_burst.py" 127.0.0.1
ip -n "$NS_A" tuntap add dev tap0 mode tap
sleep 1
capture linux_status_netns_2.txt ip netns exec "$NS_A" dash "$WORK/status.sh" -s
ip -n "$NS_A" link del veth0
sleep 3
capture linux_status_netns_3.txt ip netns exec "$NS_A" dash "$WORK/status.sh" -s

# 6. A loop device with an ext4 file system, mounted and partly filled, so
#    lsblk lists a second block device with sizes and a file-system type.
dd if=/dev/zero of="$WORK/disk.img" bs=1M count=64 2>/dev/null
mkfs.ext4 -q -L corvane_cap -U 6b1f8a52-2d1e-4c3b-9a7e-0c5d7f3e2a10 "$WORK/disk.img"
LOOP=$(losetup --find --show "$WORK/disk.img")
mkdir -p "$MNT"
mount "$LOOP" "$MNT"
dd if=/dev/urandom of="$MNT/fill.bin" bs=1M count=20 conv=fsync 2>/dev/null
capture linux_status_loop_ext4.txt dash "$WORK/status.sh" -s
