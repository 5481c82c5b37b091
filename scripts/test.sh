#!/bin/sh
# Installs what is missing, builds and runs every test.
# The tests start their own sshd, whose test users exist only in a private
# mount namespace, so they run as root (through sudo when called by another
# user). The run fails when the machine's accounts or sudo rules differ
# afterwards.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-debug}
"$root/scripts/build.sh" "$preset"
cd "$root"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi

# Earlier versions of the sshd fixture made these accounts and this sudo
# rule on the machine, with passwords written in the repository.
$sudo sh -c '
    rm -f /etc/sudoers.d/corvane-test /tmp/corvane-sshd-users.lock
    for u in cvt_pwd cvt_kbd cvt_sudo cvt_bench; do
        if id "$u" >/dev/null 2>&1; then
            echo "Removing the test account $u left by an earlier version of the tests"
            userdel -r "$u" 2>/dev/null || userdel "$u"
        fi
    done'

before=$(mktemp)
after=$(mktemp)
trap 'rm -f "$before" "$after"' EXIT
$sudo "$root/scripts/host-accounts.sh" >"$before"
status=0
$sudo ctest --preset "$preset" -j "$jobs" --timeout 300 || status=$?
$sudo "$root/scripts/host-accounts.sh" >"$after"
if ! diff -u "$before" "$after" >&2; then
    echo "The tests changed the machine's accounts or sudo rules (above)." >&2
    status=1
fi
exit "$status"
