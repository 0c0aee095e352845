# Sourced by the end-to-end scripts: two namespaces joined by a veth pair, a sender in
# the first and a receiver in the second, and the helpers the scripts share. Expects
# $cli; exits 77 (skipped) where namespaces cannot be made.
skip=77
[ "$(id -u)" = 0 ] || { echo "needs root for network namespaces"; exit $skip; }
command -v ip >/dev/null || { echo "needs iproute2"; exit $skip; }

tag=ov$$
a=${tag}a
b=${tag}b
c=${tag}c
ia=${tag}x
ib=${tag}y
sender_ip=10.213.7.1
receiver_ip=10.213.7.2
work=$(mktemp -d)
small=$work/small
cleanup() {
    jobs -p | xargs -r kill -9 2>/dev/null
    wait 2>/dev/null
    mountpoint -q "$small" && umount "$small"
    ip netns del "$a" 2>/dev/null
    ip netns del "$b" 2>/dev/null
    ip netns del "$c" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# Ended by a signal (a test runner's time-out, Ctrl-C), the script still cleans up.
trap 'exit 130' INT
trap 'exit 143' TERM
ip netns add "$a" && ip netns add "$b" || { echo "cannot make namespaces"; exit $skip; }
ip link add "$ia" type veth peer name "$ib"
ip link set "$ia" netns "$a"
ip link set "$ib" netns "$b"
ip -n "$a" addr add $sender_ip/24 dev "$ia"
ip -n "$b" addr add $receiver_ip/24 dev "$ib"
for ns in "$a" "$b"; do ip -n "$ns" link set lo up; done
ip -n "$a" link set "$ia" up
ip -n "$b" link set "$ib" up

# A third device on its own link to the sender, for a second receiver: a device is
# known by its address, so it cannot share the receiver's.
add_third_device() {
    ip netns add "$c"
    ip link add "${tag}u" type veth peer name "${tag}v"
    ip link set "${tag}u" netns "$a"
    ip link set "${tag}v" netns "$c"
    ip -n "$a" addr add 10.213.8.1/24 dev "${tag}u"
    ip -n "$c" addr add 10.213.8.2/24 dev "${tag}v"
    ip -n "$c" link set lo up
    ip -n "$a" link set "${tag}u" up
    ip -n "$c" link set "${tag}v" up
    ip -n "$c" route add $sender_ip/32 dev "${tag}v"
}
# Deleting the namespace takes its link with it, on the sender's side too.
remove_third_device() { ip netns del "$c"; }

failures=0
# On a failure, what the processes of the moment said, while it is still there to see.
check() {
    if "$@"; then
        echo "ok: $CHECK"
    else
        echo "FAILED: $CHECK"
        failures=$((failures + 1))
        ls -t "$work"/*.out 2>/dev/null | head -3 | while read -r f; do
            echo "    --- $(basename "$f")"; tail -6 "$f" | sed 's/^/    /'
        done
        if declare -F after_failure >/dev/null; then after_failure; fi
    fi
}
# Sanitizer builds are not measured for memory, and take no preloaded library.
sanitized=false
ldd "$cli" | grep -q libasan && sanitized=true

# The sender's link speed, so that a test can act while a file is still on its way.
limit() {
    if [ "$1" = none ]; then
        ip netns exec "$a" tc qdisc del dev "$ia" root 2>/dev/null
        return 0
    fi
    # In one step: between taking one limit off and putting the next on, the link runs
    # at full speed, and a file a test counts on being still on its way is done.
    # A queue long enough that nothing is dropped: a dropped handshake would make the
    # small requests of a test wait seconds for a retransmission.
    ip netns exec "$a" tc qdisc replace dev "$ia" root tbf rate "$1" burst 256kb limit 16mb
}

# send NAME FILE...: starts a sender in the first namespace, its output in NAME.out,
# and waits for its pairing code (in $code); the process is $sender.
send() {
    local name=$1
    shift
    HOME=$work/sender ip netns exec "$a" "$cli" send "$@" > "$work/$name.out" 2>&1 &
    sender=$!
    for _ in $(seq 300); do grep -q "Pairing Code" "$work/$name.out" && break; sleep 0.1; done
    code=$(sed -n 's/.*Pairing Code: //p' "$work/$name.out")
}

# receive NAME FOLDER [CODE]: starts a receiver in the second namespace; the process is
# $receiver. Environment given before the call (a preloaded library) applies to it.
receive() {
    HOME=$work/receiver ip netns exec "$b" "$cli" receive "${3:-$code}" --to "$2" > "$work/$1.out" 2>&1 &
    receiver=$!
}

# Waits up to 30 s until the command succeeds.
await() { for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done; return 1; }
# The partial copy of a file being received into FOLDER, and its size.
partial_of() { find "$1" -maxdepth 1 -name '.orvanta-*' 2>/dev/null | head -1; }
partial_size() { local p; p=$(partial_of "$1"); [ -n "$p" ] && stat -c %s "$p" || echo 0; }
grows_past() { [ "$(partial_size "$1")" -gt "$2" ]; }
# The ids of the files being received into FOLDER, read from their partial names.
file_ids() { find "$1" -maxdepth 1 -name '.orvanta-*' -printf '%f\n' 2>/dev/null | sed 's/^\.orvanta-//; s/\.part$//'; }
file_id_of() { file_ids "$1" | head -1; }
says() { grep -qF -- "$2" "$work/$1.out"; }
# report NAMESPACE ADDRESS BODY: a progress report, as the other side's screen sends it.
report() {
    ip netns exec "$1" curl -s -o /dev/null -w '%{http_code}' -X POST -H 'Content-Type: application/json' \
        -d "$3" "http://$2:9999/api/Tarnix/syncProgressInfo"
}
tx_bytes() { ip netns exec "$a" cat "/sys/class/net/$ia/statistics/tx_bytes"; }
finish() { wait "$1"; status=$?; }


# Shows what each process said when a check failed, and ends with the verdict.
end_checks() {
    if [ $failures -ne 0 ]; then
        for f in "$work"/*.out; do echo "--- $(basename "$f")"; tail -20 "$f"; done
        for side in sender receiver; do
            echo "--- $side log"; tail -40 "$work/$side/.local/share/Orvanta/error.log"
        done
    fi
    exit $((failures > 0))
}

mkdir -p "$work/files" "$work/sender" "$work/receiver"
