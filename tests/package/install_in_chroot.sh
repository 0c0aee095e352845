#!/usr/bin/env bash
# Installs the package with apt-get into a fresh Debian 12 (minbase, from deb.debian.org)
# and runs both programs from it: orvanta-cli --help, and the app as its menu entry
# starts it, with no display, in a network namespace of its own, where it has to answer
# a heartbeat on port 9999 and keep running.
# The base system and the downloaded packages are kept under ORVANTA_CACHE_DIR
# (~/.cache/orvanta-ci), so a second run fetches only the package lists.
# Usage: install_in_chroot.sh PACKAGE.deb
set -uo pipefail
skip=77
[ "$(id -u)" = 0 ] || { echo "needs root for chroot and network namespaces"; exit $skip; }
for tool in debootstrap ip curl; do
    command -v $tool >/dev/null || { echo "needs $tool"; exit $skip; }
done
deb=$(realpath "$1")
id=app.orvanta.Orvanta
mirror=http://deb.debian.org
cache=${ORVANTA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/orvanta-ci}
base=$cache/bookworm-minbase.tar
mkdir -p "$cache/archives/partial"

# remove_root DIR NAMESPACE: takes down what a run set up, never deleting through a
# mount that is still there.
remove_root() {
    for mount in var/cache/apt/archives dev/pts dev sys proc; do
        mountpoint -q "$1/$mount" && umount -l "$1/$mount"
    done
    ip netns del "$2" 2>/dev/null
    grep -q " $1/" /proc/mounts || rm -rf "$1"
}
# What runs killed outright left behind.
for old in /var/tmp/orvanta-root.*; do
    [ -d "$old" ] && ! kill -0 "${old##*.}" 2>/dev/null && remove_root "$old" "ovpkg${old##*.}"
done

root=/var/tmp/orvanta-root.$$
remove_root "$root" "ovpkg$$"
mkdir "$root" || { echo "cannot make $root"; exit 1; }
work=$(mktemp -d)
ns=ovpkg$$
app=
cleanup() {
    [ -n "$app" ] && kill -9 "$app" 2>/dev/null
    wait 2>/dev/null
    remove_root "$root" "$ns"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
failures=0
ok() { echo "ok: $1"; }
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
# in_root COMMAND...: runs a command in the installed system with a clean environment.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 PATH=/usr/local/bin:/usr/bin:/bin \
        XDG_RUNTIME_DIR=/tmp/runtime DEBIAN_FRONTEND=noninteractive "$@"
}

if [ ! -f "$base" ]; then
    echo "Making a Debian 12 minbase system (once; kept in $base)"
    rm -rf "$cache/base.tmp"
    debootstrap --variant=minbase bookworm "$cache/base.tmp" "$mirror/debian" >"$work/debootstrap.out" 2>&1 \
        || { tail -20 "$work/debootstrap.out"; echo "FAILED: debootstrap"; exit 1; }
    tar -C "$cache/base.tmp" -cf "$base.tmp" . && mv "$base.tmp" "$base"
    rm -rf "$cache/base.tmp"
fi
tar -C "$root" -xf "$base"

cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror/debian bookworm main
deb $mirror/debian bookworm-updates main
deb $mirror/debian-security bookworm-security main
SOURCES
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
mkdir -p "$root/tmp/runtime" && chmod 700 "$root/tmp/runtime"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
in_root chown -R _apt:root /var/cache/apt/archives/partial

# Without recommended packages: what the package depends on has to be enough by itself.
if in_root apt-get update -qq >"$work/apt.out" 2>&1 \
    && in_root apt-get install -y --no-install-recommends -o Dpkg::Options::=--force-unsafe-io \
        "/tmp/$(basename "$deb")" >>"$work/apt.out" 2>&1; then
    ok "apt-get installs the package and what it needs ($(grep -c '^Setting up' "$work/apt.out") packages, ${SECONDS} s)"
    grep -E '^(Need to get|After this operation)' "$work/apt.out" | sed 's/^/    /'
else
    tail -30 "$work/apt.out"
    echo "FAILED: apt-get install"
    exit 1
fi

out=$(in_root orvanta-cli --help 2>&1)
[ $? = 0 ] && grep -q "orvanta-cli send" <<<"$out" && ok "orvanta-cli --help" || fail "orvanta-cli --help: $out"

# The app as the menu starts it, with no display, alone on a loopback of its own.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop" | sed 's/ *%[fFuUik]//g')
ip netns add "$ns" && ip -n "$ns" link set lo up || { echo "cannot make a network namespace"; exit $skip; }
ip netns exec "$ns" chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 PATH=/usr/local/bin:/usr/bin:/bin \
    XDG_RUNTIME_DIR=/tmp/runtime /bin/sh -c "exec $command" >"$work/app.out" 2>&1 &
app=$!
heartbeat() {
    ip netns exec "$ns" curl -s -m 2 -X POST http://127.0.0.1:9999/api/Tarnix/heartbeat 2>/dev/null \
        | grep -q '"msg":"success"'
}
answered=false
for _ in $(seq 300); do
    heartbeat && { answered=true; break; }
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
$answered && ok "the app ($command) answers a heartbeat on port 9999" || fail "no heartbeat answer"
sleep 3
kill -0 "$app" 2>/dev/null && heartbeat && ok "and still runs and answers three seconds later" \
    || fail "the app stopped or went silent"
grep -q "offscreen platform" "$work/app.out" && ok "it chose the offscreen platform itself" \
    || fail "no word of the offscreen platform"
# A QML module or plugin the package failed to pull in shows up as a load error.
log=$root/root/.local/share/Orvanta/error.log
if grep -hiE "is not installed|module .* not found|cannot load library|failed to load|runZonedGuarded" \
    "$work/app.out" "$log" 2>/dev/null | head -5 >"$work/errors" && [ -s "$work/errors" ]; then
    fail "load errors:"
    sed 's/^/    /' "$work/errors"
else
    ok "no load errors on its output or in its log"
fi
kill -TERM "$app" 2>/dev/null
wait "$app" 2>/dev/null
app=

if [ $failures -ne 0 ]; then
    echo "--- app output"; tail -30 "$work/app.out"
    echo "--- app log"; tail -30 "$log" 2>/dev/null
    exit 1
fi
