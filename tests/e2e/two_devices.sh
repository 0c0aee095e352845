#!/usr/bin/env bash
# Two devices on one machine: orvanta-cli in two network namespaces joined by a veth
# pair, each with its own server on port 9999. Traffic stays inside the namespaces.
# Usage: two_devices.sh CLI_BINARY SLOW_DISK_LIBRARY
set -uo pipefail
cli=$1
slow_disk=$2
source "$(dirname "$0")/two_namespaces.sh"

mkdir -p "$work/second"

echo "# a batch of three, one large and one whose name holds directory parts"
head -c $((11 * 1024 * 1024 + 7)) /dev/urandom > "$work/files/movie.mp4"
head -c 4096 /dev/urandom > "$work/files/song.mp3"
head -c 777 /dev/urandom > "$work/files/..\\..\\escape.mov"
send send1 "$work/files/movie.mp4" "$work/files/song.mp3" "$work/files/..\\..\\escape.mov"
CHECK="the sender shows a pairing code ($code)"; check grep -qE '^[A-HJKMNP-Z02-9]{6,7}$' <<<"$code"
code=${code,,} receive receive1 "$work/receiver/in"
finish $receiver; CHECK="the receiver ends with 0 (exit $status)"; check test $status = 0
finish $sender; CHECK="the sender ends with 0 (exit $status)"; check test $status = 0
for f in movie.mp4 song.mp3; do
    CHECK="$f arrives byte-identical"; check cmp -s "$work/files/$f" "$work/receiver/in/$f"
done
CHECK="a name with directory parts lands inside the folder under its last part"
check cmp -s "$work/files/..\\..\\escape.mov" "$work/receiver/in/escape.mov"
CHECK="nothing is written outside the folder"; check test ! -e "$work/receiver/escape.mov" -a ! -e "$work/escape.mov"
CHECK="no partial copy is left"; check test -z "$(partial_of "$work/receiver/in")"

echo "# a second receiver while the first is busy; the sender killed mid-file and restarted"
big=$work/files/long.mkv
size=$((64 * 1024 * 1024))
head -c $size /dev/urandom > "$big"
limit 100mbit
send send2 "$big"
receive receive2 "$work/receiver/in2"
await grows_past "$work/receiver/in2" $((4 * 1024 * 1024))
add_third_device
HOME=$work/second timeout 20 ip netns exec "$c" "$cli" receive "$code" --to "$work/second/in" > "$work/busy.out" 2>&1
CHECK="a second receiver is told the sender is busy"; check says busy "The other device is currently transferring files."
remove_third_device
await grows_past "$work/receiver/in2" $((24 * 1024 * 1024))
kill -9 $sender
wait $sender 2>/dev/null
finish $receiver
kept=$(partial_size "$work/receiver/in2")
CHECK="the receiver keeps a partial copy when the sender dies ($kept bytes)"; check test "$kept" -gt 0 -a "$kept" -lt $size
limit none
before=$(tx_bytes)
send send3 "$big"
receive receive3 "$work/receiver/in2"
finish $receiver; CHECK="the receiver started again finishes (exit $status)"; check test $status = 0
finish $sender
sent=$(($(tx_bytes) - before))
missing=$((size - kept))
CHECK="the resumed file is byte-identical"; check cmp -s "$big" "$work/receiver/in2/long.mkv"
# Headers of TCP/IP add a few per cent; sending the whole file again would add 24 MiB or more.
CHECK="only the missing bytes are sent again ($sent bytes on the wire for $missing missing)"
check test $sent -ge $missing -a $sent -lt $((missing + missing / 20 + 1024 * 1024))

echo "# pause, resume and cancel, each reported by the other side"
for f in p1 p2 p3; do head -c $((24 * 1024 * 1024)) /dev/urandom > "$work/files/$f.mp4"; done
limit 100mbit
send send4 "$work/files/p1.mp4" "$work/files/p2.mp4" "$work/files/p3.mp4"
receive receive4 "$work/receiver/in4"
await grows_past "$work/receiver/in4" $((2 * 1024 * 1024))
id1=$(file_id_of "$work/receiver/in4")
report "$a" $receiver_ip "{\"isReceived\":true,\"fileId\":\"$id1\",\"sendStatus\":\"pause\"}" > /dev/null
CHECK="a pause from the sender reaches the receiver"; check await says receive4 "p1.mp4  Paused"
held=$(partial_size "$work/receiver/in4")
sleep 0.5
CHECK="the paused file stops growing"; check test "$(partial_size "$work/receiver/in4")" = "$held"
report "$a" $receiver_ip "{\"isReceived\":true,\"fileId\":\"$id1\",\"sendStatus\":\"sending\"}" > /dev/null
CHECK="a resume from the sender makes the receiver go on"; check await test -e "$work/receiver/in4/p1.mp4"
await test -n "$(partial_of "$work/receiver/in4")"
id2=$(file_id_of "$work/receiver/in4")
report "$b" $sender_ip "{\"isReceived\":false,\"fileId\":\"$id2\",\"sendStatus\":\"pause\"}" > /dev/null
CHECK="a pause from the receiver reaches the sender"; check await says send4 "p2.mp4  Paused"
report "$b" $sender_ip "{\"isReceived\":false,\"fileId\":\"$id2\",\"sendStatus\":\"sending\"}" > /dev/null
report "$a" $receiver_ip "{\"isReceived\":true,\"fileId\":\"$id2\",\"sendStatus\":\"cancel\"}" > /dev/null
CHECK="a cancel from the sender reaches the receiver"; check await says receive4 "p2.mp4  Cancelled"
CHECK="the receiver passes the cancel back to the sender"; check await says send4 "p2.mp4  Cancelled"
# The cancelled file's partial copy stays; the next one is the partial not seen before.
other_id() { file_ids "$work/receiver/in4" | grep -vx -e "$id1" -e "$id2" | head -1; }
await test -n "$(other_id)"
id3=$(other_id)
report "$b" $sender_ip "{\"isReceived\":false,\"fileId\":\"$id3\",\"sendStatus\":\"cancel\"}" > /dev/null
CHECK="a cancel from the receiver reaches the sender"; check await says send4 "p3.mp4  Cancelled"
finish $receiver; CHECK="the receiver ends unfinished after a cancel (exit $status)"; check test $status != 0
finish $sender; CHECK="the sender ends unfinished after a cancel (exit $status)"; check test $status != 0
CHECK="the paused and resumed file is byte-identical"; check cmp -s "$work/files/p1.mp4" "$work/receiver/in4/p1.mp4"
CHECK="the file cancelled by the sender is not completed"; check test ! -e "$work/receiver/in4/p2.mp4"

echo "# the link taken down during a transfer and brought back"
head -c $((24 * 1024 * 1024)) /dev/urandom > "$work/files/p4.mp4"
limit 100mbit
send send5 "$work/files/p4.mp4"
receive receive5 "$work/receiver/in5"
await grows_past "$work/receiver/in5" $((2 * 1024 * 1024))
ip -n "$b" link set "$ib" down
CHECK="the receiver reports the lost connection"; check await says receive5 "Connection lost, please reconnect"
CHECK="the sender reports the lost connection"; check await says send5 "Connection lost, please reconnect"
ip -n "$b" link set "$ib" up
CHECK="the receiver notices the sender again"; check await says receive5 "Connection Successful"
finish $receiver; CHECK="the transfer finishes after the link is back (exit $status)"; check test $status = 0
finish $sender
CHECK="the file is byte-identical after the outage"; check cmp -s "$work/files/p4.mp4" "$work/receiver/in5/p4.mp4"

echo "# Ctrl-C on the receiver, then receiving again"
send send6 "$work/files/p2.mp4"
receive receive6 "$work/receiver/in6"
await grows_past "$work/receiver/in6" $((2 * 1024 * 1024))
kill -INT $receiver
finish $receiver; CHECK="Ctrl-C ends the receiver with 130 (exit $status)"; check test $status = 130
CHECK="Ctrl-C says how to go on"; check says receive6 "can be resumed by receiving again"
kept=$(partial_size "$work/receiver/in6")
CHECK="the partial copy stays ($kept bytes)"; check test "$kept" -gt 0
# The sender still runs its transfer and knows the receiver by its address.
receive receive7 "$work/receiver/in6"
finish $receiver; CHECK="receiving again after Ctrl-C finishes (exit $status)"; check test $status = 0
finish $sender
CHECK="the file is byte-identical after Ctrl-C"; check cmp -s "$work/files/p2.mp4" "$work/receiver/in6/p2.mp4"
limit none

if ! $sanitized; then
    echo "# a slow disk: received data waiting for it stays bounded"
    head -c $((160 * 1024 * 1024)) /dev/urandom > "$work/files/slow.mp4"
    send send8 "$work/files/slow.mp4"
    mkdir -p "$work/receiver/slow"
    LD_PRELOAD=$slow_disk SLOW_DISK_DIR=$work/receiver/slow SLOW_DISK_BYTES_PER_S=$((64 * 1024 * 1024)) \
        receive receive8 "$work/receiver/slow"
    peak=0
    while kill -0 $receiver 2>/dev/null; do
        now=$(awk '/VmHWM/ {print $2}' /proc/$receiver/status 2>/dev/null)
        [ -n "$now" ] && peak=$now
        sleep 0.05
    done
    finish $receiver; CHECK="the receiver with a slow disk finishes (exit $status)"; check test $status = 0
    finish $sender
    CHECK="the file is byte-identical after the slow disk"; check cmp -s "$work/files/slow.mp4" "$work/receiver/slow/slow.mp4"
    # Without a bound the whole file would wait in memory: far above this.
    CHECK="the receiver's peak memory stays well below the file's size with a slow disk (${peak} KiB)"
    check test "$peak" -gt 0 -a "$peak" -lt $((96 * 1024))
fi

echo "# a disk too small for the batch"
mkdir -p "$small"
mount -t tmpfs -o size=8m tmpfs "$small"
head -c $((3 * 1024 * 1024)) /dev/urandom > "$work/files/fits.mp3"
head -c $((12 * 1024 * 1024)) /dev/urandom > "$work/files/large.mp4"
send send9 "$work/files/fits.mp3" "$work/files/large.mp4"
receive receive9 "$small"
finish $receiver; CHECK="the receiver ends unfinished on a full disk (exit $status)"; check test $status != 0
CHECK="the receiver shows the free-space tip"; check says receive9 "Insufficient"
CHECK="what fitted arrives byte-identical"; check cmp -s "$work/files/fits.mp3" "$small/fits.mp3"
kill $sender; wait $sender 2>/dev/null
mount -o remount,size=32m "$small"
send send10 "$work/files/fits.mp3" "$work/files/large.mp4"
receive receive10 "$small"
finish $receiver; CHECK="with room made, receiving again finishes (exit $status)"; check test $status = 0
finish $sender
CHECK="the rest arrives byte-identical"; check cmp -s "$work/files/large.mp4" "$small/large.mp4"
CHECK="what had arrived is neither lost nor received twice"
check test "$(ls "$small")" = "$(printf 'fits.mp3\nlarge.mp4')"

end_checks
