#!/usr/bin/env bash
# A transfer between two namespaces under faults: either side killed at several points
# and started again, a disk that fills up while a file is written, and kills at random
# moments that must leave the store and the histories readable.
# Usage: faults.sh CLI_BINARY
set -uo pipefail
cli=$1
source "$(dirname "$0")/two_namespaces.sh"

mib=$((1024 * 1024))
store=$work/receiver/.local/share/Orvanta/store.json
# How many records a history of the receiver's store holds; fails on a damaged store.
records() { python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1])).get(sys.argv[2], [])))' "$store" "$1"; }
progress_of() { awk -v size="$2" '{ printf "%d", $1 * 100 / size }' <<<"$(partial_size "$1")"; }
reaches() { [ "$(progress_of "$1" "$2")" -ge "$3" ]; }

echo "# the sender killed at 10, 40 and 70 per cent, started again each time"
size=$((48 * mib))
head -c $size /dev/urandom > "$work/files/k1.mp4"
limit 200mbit
# is_prefix FOLDER SOURCE: the partial copy holds exactly the source's first bytes.
is_prefix() { cmp -s -n "$(partial_size "$1")" "$2" "$(partial_of "$1")"; }
for point in 10 40 70; do
    send "send-$point" "$work/files/k1.mp4"
    receive "receive-$point" "$work/receiver/k1"
    await reaches "$work/receiver/k1" $size $point
    kill -9 $sender
    wait $sender 2>/dev/null
    finish $receiver
    CHECK="the receiver keeps a sound partial copy when the sender dies at $point%"
    check is_prefix "$work/receiver/k1" "$work/files/k1.mp4"
done
missing=$((size - $(partial_size "$work/receiver/k1")))
before=$(tx_bytes)
send send-last "$work/files/k1.mp4"
receive receive-last "$work/receiver/k1"
finish $receiver; CHECK="the receiver finishes after the last restart (exit $status)"; check test $status = 0
finish $sender
sent=$(($(tx_bytes) - before))
CHECK="the file is byte-identical after three sender kills"; check cmp -s "$work/files/k1.mp4" "$work/receiver/k1/k1.mp4"
# Frames carry about 5 % of headers at this rate; the whole file again would be far more.
CHECK="after the last restart only the missing bytes are sent ($sent bytes on the wire for $missing missing)"
check test $sent -ge $missing -a $sent -lt $((missing + missing / 10 + mib))

echo "# the receiver killed at 20 and 70 per cent, started again against the same sender"
head -c $size /dev/urandom > "$work/files/k2.mp4"
send send-k2 "$work/files/k2.mp4"
for point in 20 70; do
    receive "receive-k2-$point" "$work/receiver/k2"
    await reaches "$work/receiver/k2" $size $point
    kill -9 $receiver
    wait $receiver 2>/dev/null
    CHECK="a receiver killed at $point% leaves a sound partial copy"
    check is_prefix "$work/receiver/k2" "$work/files/k2.mp4"
done
receive receive-k2-last "$work/receiver/k2"
finish $receiver; CHECK="the receiver started again finishes (exit $status)"; check test $status = 0
finish $sender; CHECK="the sender, never restarted, finishes (exit $status)"; check test $status = 0
CHECK="the file is byte-identical after two receiver kills"; check cmp -s "$work/files/k2.mp4" "$work/receiver/k2/k2.mp4"
limit none

echo "# the disk fills up while a file is written"
mkdir -p "$small"
mount -t tmpfs -o size=16m tmpfs "$small"
head -c $((12 * mib)) /dev/urandom > "$work/files/full.mp4"
limit 100mbit
send send-full "$work/files/full.mp4"
receive receive-full "$small"
await grows_past "$small" $((2 * mib))
# Something else takes the rest of the room.
head -c $((16 * mib)) /dev/zero > "$small/filler" 2>/dev/null
finish $receiver; CHECK="the receiver ends unfinished when the disk is full (exit $status)"; check test $status != 0
CHECK="the receiver shows the free-space tip"; check says receive-full "Insufficient disk space"
kept=$(partial_size "$small")
CHECK="what was written stays as the partial copy ($kept bytes)"; check test "$kept" -gt 0
CHECK="the partial copy holds exactly the file's first bytes"; check cmp -s -n "$kept" "$work/files/full.mp4" "$(partial_of "$small")"
rm "$small/filler"
receive receive-full2 "$small"
finish $receiver; CHECK="with room made, receiving again finishes (exit $status)"; check test $status = 0
finish $sender
CHECK="the file is byte-identical after the disk filled up"; check cmp -s "$work/files/full.mp4" "$small/full.mp4"
limit none

echo "# kills at random moments leave the store and the histories readable"
for n in 1 2 3 4 5 6; do head -c $((n * 300 * 1024)) /dev/urandom > "$work/files/r$n.mp3"; done
batch=("$work"/files/r?.mp3)
limit 40mbit
send send-random "${batch[@]}"
received_before=$(records ls_received_note_files)
intact=true
for round in $(seq 12); do
    receive "receive-random-$round" "$work/receiver/random-$round"
    sleep "0.$((RANDOM % 40))"
    kill -9 $receiver
    wait $receiver 2>/dev/null
    now=$(records ls_received_note_files) || { intact=false; break; }
    [ "$now" -ge "$received_before" ] || { intact=false; break; }
    received_before=$now
done
CHECK="after 12 kills the store reads and no received record was lost"; check $intact
limit none
# The sender may have seen every file through meanwhile; a fresh one offers the batch.
kill $sender; wait $sender 2>/dev/null
send send-random-last "${batch[@]}"
receive receive-random-last "$work/receiver/random-last"
finish $receiver; CHECK="a receiver started after the kills finishes (exit $status)"; check test $status = 0
finish $sender
CHECK="the sender's store reads after it was stopped"
check python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$work/sender/.local/share/Orvanta/store.json"
CHECK="the receiver's log ends in a whole entry"
check test "$(tail -c1 "$work/receiver/.local/share/Orvanta/error.log" | od -An -c | tr -d ' ')" = '\n'

end_checks
