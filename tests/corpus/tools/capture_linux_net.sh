#!/bin/sh
# Records real /proc/net/dev samples, about 3 s apart, inside two throw-away
# network namespaces joined by veth pairs, so that interfaces appear, vanish
# and are re-created (counters back at zero) between samples. Needs root,
# veth support and iperf3 (traffic stays between the two namespaces).
# It also records /proc/net/snmp of a fresh namespace after three refused and
# one completed loopback TCP connection.
# Usage: capture_linux_net.sh [OUTPUT_DIR]
set -eu
out=${1:-$(dirname "$0")/../linux}
A=corvnet_a
B=corvnet_b
C=corvnet_c

cleanup() {
    ip netns del "$A" 2>/dev/null || true
    ip netns del "$B" 2>/dev/null || true
    ip netns del "$C" 2>/dev/null || true
}
trap cleanup EXIT
cleanup
ip netns add "$A"
ip netns add "$B"
ip -n "$A" link set lo up
ip -n "$B" link set lo up

# link NAME_IN_A NAME_IN_B SUBNET
link() {
    ip link add "$1" netns "$A" type veth peer name "$2" netns "$B"
    ip -n "$A" addr add "10.77.$3.1/24" dev "$1"
    ip -n "$B" addr add "10.77.$3.2/24" dev "$2"
    ip -n "$A" link set "$1" up
    ip -n "$B" link set "$2" up
}

# traffic SUBNET BYTES: one iperf3 transfer from A to B over that link
traffic() {
    ip netns exec "$B" iperf3 -s -1 -B "10.77.$1.2" >/dev/null 2>&1 &
    sleep 0.5
    ip netns exec "$A" iperf3 -c "10.77.$1.2" -n "$2" >/dev/null
    wait
}

# sample FILE: the time and net segments as the status script prints them
sample() {
    {
        echo CorvaneSep.time
        date +%s
        echo CorvaneSep.net
        ip netns exec "$A" cat /proc/net/dev
    } >"$out/$1"
}

link eth1 peer1 1
link enp0s9 peer2 2
traffic 1 1M
sample linux_net_ns_1.txt
sleep 3
traffic 1 3M
traffic 2 512K
sample linux_net_ns_2.txt
sleep 3
# enp0s9 vanishes, wlan0 appears
ip -n "$A" link del enp0s9
link wlan0 peer3 3
traffic 3 256K
traffic 1 1M
sample linux_net_ns_3.txt
sleep 3
traffic 1 2M
traffic 3 1M
sample linux_net_ns_4.txt
sleep 3
# eth1 is re-created: its counters start again from zero
ip -n "$A" link del eth1
link eth1 peer1 1
traffic 1 64K
sample linux_net_ns_5.txt

# TCP counters: three connections refused (AttemptFails), one completed
ip netns add "$C"
ip netns exec "$C" sh -c '
    ip link set lo up
    for i in 1 2 3; do curl -s -m 2 http://127.0.0.1:1/ >/dev/null || true; done
    iperf3 -s -1 -B 127.0.0.1 >/dev/null 2>&1 &
    sleep 0.5
    iperf3 -c 127.0.0.1 -n 64K >/dev/null
    wait
    cat /proc/net/snmp' >"$out/linux_conn_snmp_ns.txt"

# This machine's own interfaces, three samples 3 s apart, and its TCP counters
for i in 1 2 3; do
    {
        echo CorvaneSep.time
        date +%s
        echo CorvaneSep.net
        cat /proc/net/dev
    } >"$out/linux_net_host_$i.txt"
    [ "$i" = 3 ] || sleep 3
done
cat /proc/net/snmp >"$out/linux_conn_snmp.txt"
