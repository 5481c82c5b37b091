#!/bin/sh
# Captures what `systemctl show --no-pager UNIT` prints for units in every
# ActiveState the systemd page knows (and reloading, which it skips), into
# tests/corpus/systemd/. No systemd runs as init here, so a systemd user
# manager (the machine's /lib/systemd/systemd --user, systemd 252) is started
# for the capture and queried with `systemctl --user`. Run as root.
#
# Nothing of it stays on the machine: it runs in a private mount namespace
# (its own /run, where /run/systemd/system makes the manager believe it was
# booted with systemd, and a memory file system as XDG_RUNTIME_DIR), and in a
# cgroup subtree of its own, which the manager takes as its root (started in
# the root cgroup it would create /init.scope there and move every process of
# the machine into it). The subtree is removed afterwards.
#
# Host-specific paths are replaced in the output: the temporary home by
# /home/deploy, the runtime directory by /run/user/1000, the capture's cgroup
# by the one a login's user manager has.
#
#   tests/corpus/tools/capture_systemd_show.sh [out-dir]
set -eu

OUT=$(cd "${1:-$(dirname "$0")/../systemd}" && pwd)
WORK=$(mktemp -d)
CG=corvane-capture-$$
HIER="systemd unified cpu cpuacct memory pids blkio devices freezer"

cleanup() {
    for h in $HIER; do
        d=/sys/fs/cgroup/$h/$CG
        [ -d "$d" ] || continue
        find "$d" -depth -mindepth 1 -type d -exec rmdir {} \; 2>/dev/null || true
        rmdir "$d" 2>/dev/null || echo "left behind: $d" >&2
    done
    rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

cat > "$WORK/inner.sh" <<'INNER'
set -u
W=$1 CG=$2 HIER=$3
for h in $HIER; do
    [ -d /sys/fs/cgroup/$h ] || continue
    mkdir -p /sys/fs/cgroup/$h/$CG
    echo $$ > /sys/fs/cgroup/$h/$CG/cgroup.procs
done
mount -t tmpfs corvane-capture /run
mkdir -p /run/systemd/system "$W/rt" "$W/raw"
mount -t tmpfs corvane-capture "$W/rt"
export XDG_RUNTIME_DIR=$W/rt HOME=$W/home
U=$HOME/.config/systemd/user
mkdir -p "$U"
unit() { cat > "$U/$1"; }
unit nginx.service <<'X'
[Unit]
Description=A high performance web server and a reverse proxy server

[Service]
Type=simple
ExecStart=/bin/sleep infinity
X
unit backup.service <<'X'
[Unit]
Description=Nightly backup of /srv=data to the NAS (keep=7)

[Service]
Type=oneshot
ExecStart=/bin/true
X
unit backup.timer <<'X'
[Unit]
Description=Run backup every night

[Timer]
OnCalendar=daily
Persistent=true

[Install]
WantedBy=timers.target
X
unit broken.service <<'X'
[Unit]
Description=Service whose start command fails

[Service]
Type=simple
ExecStart=/bin/false
X
unit slow-start.service <<'X'
[Unit]
Description=Service that takes long to start

[Service]
Type=oneshot
ExecStart=/bin/sleep 60
TimeoutStartSec=120
X
unit slow-stop.service <<'X'
[Unit]
Description=Service that takes long to stop

[Service]
Type=simple
ExecStart=/bin/sleep infinity
ExecStop=/bin/sleep 60
TimeoutStopSec=3
X
unit reloader.service <<'X'
[Unit]
Description=Service that takes long to reload

[Service]
Type=simple
ExecStart=/bin/sleep infinity
ExecReload=/bin/sleep 60
TimeoutStopSec=3
X
unit app.socket <<'X'
[Unit]
Description=App listening socket

[Socket]
ListenStream=%t/app.sock

[Install]
WantedBy=sockets.target
X
unit app.service <<'X'
[Unit]
Description=App served on its socket

[Service]
ExecStart=/bin/sleep infinity
X
unit srv-data.mount <<'X'
[Unit]
Description=Data volume

[Mount]
What=tmpfs
Where=/srv/data
Type=tmpfs
X
unit foo.bar.service <<'X'
[Unit]
Description=Unit whose name holds a dot

[Service]
ExecStart=/bin/sleep infinity
X
unit worker@.service <<'X'
[Unit]
Description=Worker %i

[Service]
ExecStart=/bin/sleep infinity
X
/lib/systemd/systemd --user > "$W/manager.log" 2>&1 &
SD=$!
sleep 3
sc() { timeout 10 systemctl --user "$@"; }
sc start nginx.service foo.bar.service app.socket backup.timer
sc start broken.service
sc start --no-block slow-start.service
sc start slow-stop.service reloader.service
sleep 1
sc stop --no-block slow-stop.service
sc reload --no-block reloader.service
sleep 1
for u in nginx.service backup.service backup.timer broken.service slow-start.service slow-stop.service \
    reloader.service app.socket app.service srv-data.mount foo.bar.service worker@.service ghost.service; do
    sc show --no-pager "$u" > "$W/raw/$u.txt" 2>&1
    echo "$u $?" >> "$W/raw/exit_codes"
done
sc kill --signal=KILL slow-start.service slow-stop.service reloader.service
sc stop nginx.service foo.bar.service app.socket app.service backup.timer slow-start.service \
    slow-stop.service reloader.service
kill $SD
for i in $(seq 20); do
    kill -0 $SD 2>/dev/null || break
    sleep 0.5
done
kill -9 $SD 2>/dev/null || true
INNER

timeout 120 unshare -m --propagation private sh "$WORK/inner.sh" "$WORK" "$CG" "$HIER"
# Back in the root cgroups before the subtree goes.
for h in $HIER; do
    d=/sys/fs/cgroup/$h/$CG
    [ -f "$d/cgroup.procs" ] || continue
    for p in $(cat "$d/cgroup.procs"); do echo "$p" > /sys/fs/cgroup/$h/cgroup.procs 2>/dev/null || true; done
done

rt=$(echo "$WORK/rt" | sed 's|^/||; s|-|\\x2d|g; s|/|-|g')
for f in "$WORK"/raw/*.txt; do
    sed -e "s|$WORK/home|/home/deploy|g" -e "s|$WORK/rt|/run/user/1000|g" -e "s|$rt\.mount|run-user-1000.mount|g" \
        -e "s|/$CG/|/user.slice/user-1000.slice/user@1000.service/|g" "$f" > "$OUT/show_$(basename "$f")"
    echo "captured show_$(basename "$f") ($(wc -l < "$f") lines)"
done
cp "$WORK/raw/exit_codes" "$OUT/show_exit_codes.txt"
