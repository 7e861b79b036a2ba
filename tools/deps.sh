#!/bin/sh
# Installs the Debian packages that building and testing jobix need (with
# FUZZ=1 also those of `make fuzz`). As root it runs apt-get itself;
# otherwise it prints the one line to run.
set -e
PACKAGES="build-essential cmake libgtest-dev python3 python3-pexpect python3-pyte lrzsz inetutils-telnet"
# `make fuzz` alone needs clang and its libFuzzer runtime (FUZZ=1).
[ -n "$FUZZ" ] && PACKAGES="$PACKAGES clang libclang-rt-dev"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q || true
    apt-get install -y -q $missing
else
    echo "Missing Debian packages. Run as root:"
    echo "  apt-get install -y$missing"
    exit 1
fi
