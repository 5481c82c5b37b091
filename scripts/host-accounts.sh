#!/bin/sh
# Prints this machine's accounts and sudo rules, for test.sh to check that a
# test run changed none of them. Password hashes are shown only as short
# digests of their lines. Needs root (it reads /etc/shadow).
set -eu
digests() {
    [ -r "$1" ] || return 0
    while IFS= read -r line; do
        printf '%s %s %s\n' "$1" "${line%%:*}" "$(printf '%s' "$line" | sha256sum | cut -c1-16)"
    done <"$1"
}
for f in /etc/passwd /etc/group; do
    [ -r "$f" ] && sed "s|^|$f |" "$f"
done
digests /etc/shadow
digests /etc/gshadow
for f in /etc/sudoers /etc/sudoers.d/*; do
    [ -f "$f" ] && sed "s|^|$f |" "$f"
done
exit 0
