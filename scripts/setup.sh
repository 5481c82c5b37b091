#!/bin/sh
# Installs the Debian packages listed in scripts/debian-packages.txt that are
# not installed yet, and unpacks the docker command line client the container
# tests run (see below). Idempotent: does nothing when everything is present.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
pkgs=$(grep -v '^[[:space:]]*#' "$here/debian-packages.txt" | tr -s ' \n' '\n' | grep -v '^$')
missing=""
for p in $pkgs; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $p" ;;
    esac
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $sudo apt-get update
    # shellcheck disable=SC2086
    $sudo apt-get install -y --no-install-recommends $missing
fi

# The container tests run the real docker command line client against a fake
# engine on a unix socket (tests/fixtures/fake_docker_engine.*). Debian ships
# that client only in docker.io, whose installation brings the daemon,
# containerd and runc and starts the daemon; so only usr/bin/docker is taken
# out of the package, from the Debian archive, into .tools/docker/ (git-ignored,
# with the package version next to it). Nothing is installed.
tools="$root/.tools/docker"
candidate() { apt-cache policy docker.io 2>/dev/null | sed -n 's/^ *Candidate: //p'; }
version=$(candidate)
if [ -z "$version" ] || [ "$version" = "(none)" ]; then
    # No package lists yet (a fresh machine); offline, a client already
    # unpacked is kept.
    if [ ! -x "$tools/docker" ]; then
        $sudo apt-get update
        version=$(candidate)
    fi
fi
if [ -n "$version" ] && [ "$version" != "(none)" ] &&
    { [ ! -x "$tools/docker" ] || [ "$(cat "$tools/version" 2>/dev/null)" != "$version" ]; }; then
    echo "Unpacking the docker client of docker.io $version into $tools"
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    # apt fetches as its own unprivileged user, who must be able to write here.
    if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then chown _apt "$tmp"; fi
    (cd "$tmp" && apt-get download "docker.io=$version")
    dpkg-deb --fsys-tarfile "$tmp"/docker.io_*.deb | tar -x -C "$tmp" ./usr/bin/docker
    mkdir -p "$tools"
    cp "$tmp/usr/bin/docker" "$tools/docker.new"
    mv "$tools/docker.new" "$tools/docker"
    echo "$version" >"$tools/version"
fi
