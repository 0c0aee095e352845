#!/usr/bin/env bash
# Two devices on one machine: orvanta-cli in two network namespaces joined by a veth
# pair, each with its own server on port 9999. Traffic stays inside the namespaces.
# Usage: two_devices.sh CLI_BINARY
set -uo pipefail
cli=$1
skip=77
[ "$(id -u)" = 0 ] || { echo "needs root for network namespaces"; exit $skip; }
command -v ip >/dev/null || { echo "needs iproute2"; exit $skip; }

tag=ov$$
a=${tag}a
b=${tag}b
work=$(mktemp -d)
cleanup() {
    jobs -p | xargs -r kill 2>/dev/null
    ip netns del "$a" 2>/dev/null
    ip netns del "$b" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
ip netns add "$a" && ip netns add "$b" || { echo "cannot make namespaces"; exit $skip; }
ip link add "${tag}x" type veth peer name "${tag}y"
ip link set "${tag}x" netns "$a"
ip link set "${tag}y" netns "$b"
ip -n "$a" addr add 10.213.7.1/24 dev "${tag}x"
ip -n "$b" addr add 10.213.7.2/24 dev "${tag}y"
for ns in "$a" "$b"; do ip -n "$ns" link set lo up; done
ip -n "$a" link set "${tag}x" up
ip -n "$b" link set "${tag}y" up

failures=0
check() { if "$@"; then echo "ok: $CHECK"; else echo "FAILED: $CHECK"; failures=$((failures + 1)); fi; }

mkdir -p "$work/files" "$work/sender" "$work/receiver" "$work/second"
head -c $((11 * 1024 * 1024 + 7)) /dev/urandom > "$work/files/movie.mp4"
head -c 4096 /dev/urandom > "$work/files/song.mp3"
# A name with directory parts, as another device may send it.
head -c 777 /dev/urandom > "$work/files/..\\..\\escape.mov"

HOME=$work/sender ip netns exec "$a" "$cli" send "$work/files/movie.mp4" "$work/files/song.mp3" \
    "$work/files/..\\..\\escape.mov" > "$work/send.out" 2>&1 &
sender=$!
for _ in $(seq 100); do grep -q "Pairing Code" "$work/send.out" && break; sleep 0.1; done
code=$(sed -n 's/.*Pairing Code: //p' "$work/send.out")
CHECK="the sender shows a pairing code ($code)"; check grep -qE '^[A-HJKMNP-Z02-9]{6,7}$' <<<"$code"

HOME=$work/receiver timeout 60 ip netns exec "$b" "$cli" receive "${code,,}" --to "$work/receiver/in" > "$work/receive.out" 2>&1
received=$?
CHECK="the receiver ends with 0"; check test $received = 0
wait $sender; sent=$?
CHECK="the sender ends with 0"; check test $sent = 0
for f in movie.mp4 song.mp3; do
    CHECK="$f arrives byte-identical"
    check cmp -s "$work/files/$f" "$work/receiver/in/$f"
done
CHECK="a name with directory parts lands inside the folder under its last part"
check cmp -s "$work/files/..\\..\\escape.mov" "$work/receiver/in/escape.mov"
CHECK="nothing is written outside the folder"; check test ! -e "$work/receiver/escape.mov" -a ! -e "$work/escape.mov"
CHECK="no partial copy is left"; check test -z "$(ls -A "$work/receiver/in" | grep '^\.orvanta-')"

# A large file, a second receiver while the first is busy, and a sender that dies
# mid-file and comes back: the receiver resumes from its partial copy.
big=$work/files/long.mkv
head -c $((256 * 1024 * 1024)) /dev/urandom > "$big"
HOME=$work/sender ip netns exec "$a" "$cli" send "$big" > "$work/send2.out" 2>&1 &
sender=$!
for _ in $(seq 100); do grep -q "Pairing Code" "$work/send2.out" && break; sleep 0.1; done
code=$(sed -n 's/.*Pairing Code: //p' "$work/send2.out")
HOME=$work/receiver timeout 60 ip netns exec "$b" "$cli" receive "$code" --to "$work/receiver/in2" > "$work/receive2.out" 2>&1 &
receiver=$!
partial() { find "$work/receiver/in2" -name '.orvanta-*' -printf '%s\n' 2>/dev/null | head -1; }
for _ in $(seq 200); do [ "$(partial)" -gt 0 ] 2>/dev/null && break; sleep 0.02; done

HOME=$work/second timeout 20 ip netns exec "$b" "$cli" receive "$code" --to "$work/second/in" > "$work/busy.out" 2>&1
CHECK="a second receiver is told the sender is busy"
check grep -q "The other device is currently transferring files." "$work/busy.out"

kill -9 $sender
wait $sender 2>/dev/null
wait $receiver
kept=$(partial)
CHECK="the receiver keeps a partial copy when the sender dies (${kept:-none} bytes)"
check test "${kept:-0}" -gt 0 -a "${kept:-0}" -lt $((256 * 1024 * 1024))

HOME=$work/sender ip netns exec "$a" "$cli" send "$big" > "$work/send3.out" 2>&1 &
sender=$!
for _ in $(seq 100); do grep -q "Pairing Code" "$work/send3.out" && break; sleep 0.1; done
HOME=$work/receiver timeout 60 ip netns exec "$b" "$cli" receive "$code" --to "$work/receiver/in2" > "$work/receive3.out" 2>&1
CHECK="the receiver started again finishes"; check test $? = 0
wait $sender
CHECK="the resumed file is byte-identical"; check cmp -s "$big" "$work/receiver/in2/long.mkv"

if [ $failures -ne 0 ]; then
    for f in "$work"/*.out; do echo "--- $(basename "$f")"; tail -20 "$f"; done
fi
exit $((failures > 0))
