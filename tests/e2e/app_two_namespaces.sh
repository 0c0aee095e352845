#!/bin/bash
# Two app instances in two network namespaces, driven through their real screens by
# object name as a person would click them: files added on the sender, the code typed
# on the receiver, a pause and a resume from the receiving screen, a cancel from the
# sending screen, the link lost and the reconnect typed into the receiver's dialog, and
# both histories holding the file at the end. Usage: app_two_namespaces.sh <orvanta app>
app=$1
cli=$app
source "$(dirname "$0")/two_namespaces.sh"

# Slow enough that the file is still on its way when the receiver pauses it.
limit 40mbit
head -c $((24 * 1024 * 1024)) /dev/urandom > "$work/files/film.mp4"
head -c $((2 * 1024 * 1024)) /dev/urandom > "$work/files/extra.mp4"

# start_app SIDE NAMESPACE: the app on the offscreen platform, listening for commands.
start_app() {
    mkdir -p "$work/$1"
    HOME=$work/$1 XDG_RUNTIME_DIR=$work/$1 QT_QPA_PLATFORM=offscreen ORVANTA_AUTOMATION=$work/$1.sock \
        ip netns exec "$2" "$app" > "$work/$1.out" 2>&1 &
}

# on SIDE COMMAND...: one command to that app; its answer in $answer.
on() {
    local side=$1
    shift
    answer=$(python3 - "$work/$side.sock" "$*" <<'PY'
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[1])
s.sendall((sys.argv[2] + "\n").encode())
print(s.makefile(encoding="utf-8").readline().strip())
PY
)
    [[ $answer == ok* ]] || { echo "    $side: $* -> $answer"; return 1; }
}

# ORVANTA_E2E_SHOTS=DIR keeps a picture of both windows and what both apps printed,
# after each failed step.
after_failure() {
    [ -n "${ORVANTA_E2E_SHOTS:-}" ] || return 0
    mkdir -p "$ORVANTA_E2E_SHOTS"
    local step=$failures side
    for side in sender receiver; do
        on "$side" grab "$ORVANTA_E2E_SHOTS/$step-$side.png" || echo "    $side: $answer"
        cp "$work/$side.out" "$ORVANTA_E2E_SHOTS/$step-$side.out"
    done
}

start_app sender "$a"
start_app receiver "$b"
check_started() { [ -S "$work/sender.sock" ] && [ -S "$work/receiver.sock" ]; }
CHECK="both apps listen for commands"; check await check_started
CHECK="both reach the main screen"; check eval 'on sender wait-route /MainPage && on receiver wait-route /MainPage'

CHECK="the sender adds a file and shows its code"
check eval 'on sender click sendButton && on sender wait-route /SelectVideoPage &&
    on sender drop "$work/files/film.mp4" "$work/files/extra.mp4" && on sender wait-text extra.mp4 &&
    on sender text selectCodeText'
code=${answer#ok }
echo "    code: $code"

CHECK="the receiver types the code and the transfer starts on both sides"
check eval 'on receiver click receiveButton && on receiver wait-route /ConnectPage &&
    on receiver type codeField "$code" && on receiver key codeField Return &&
    on receiver wait-route /ReceivedVideoPage && on sender wait-route /SendVideoPage'

CHECK="a pause on the receiving screen reaches the sender"
check eval 'on receiver click receivedPauseButton_0 && on receiver wait receivedResumeButton_0 &&
    on sender wait sendResumeButton_0'
paused_at=$(partial_size "$work/receiver/Downloads")
sleep 1
CHECK="nothing more arrives while paused"; check [ "$(partial_size "$work/receiver/Downloads")" = "$paused_at" ]

CHECK="the resume goes on from the saved bytes"
check eval 'on receiver click receivedResumeButton_0 && await grows_past "$work/receiver/Downloads" "$paused_at"'

# Slower still, so that the file is far from done when the link goes.
limit 8mbit
CHECK="a cancel on the sending screen reaches the receiver"
check eval 'on sender click sendCancelButton_1 && on sender click delTaskConfirm && on sender wait-gone delTask &&
    on receiver wait-gone receivedCancelButton_1 && on receiver text receivedStatusText_1 && [ "$answer" = "ok Cancelled" ]'

ip -n "$b" link set "$ib" down
CHECK="both sides notice the lost link"
check eval 'on receiver wait receivedReConnectButton && on sender wait sendDisconnectBar'
lost_at=$(partial_size "$work/receiver/Downloads")
# The dialog is opened while the link is still down: once it is back, either side may
# find the other again on its own and the button goes.
CHECK="the code typed into the receiver's reconnect dialog brings the transfer back"
check eval 'on receiver click receivedReConnectButton && on receiver type connectDialogField "$code" &&
    ip -n "$b" link set "$ib" up && on receiver click connectDialogButton && on receiver wait-gone connectDialog &&
    await grows_past "$work/receiver/Downloads" "$lost_at"'
ip -n "$b" link set "$ib" up

limit none
CHECK="the file arrives whole"
check eval 'on receiver wait-text Completed && cmp -s "$work/files/film.mp4" "$work/receiver/Downloads/film.mp4"'

CHECK="the received history holds the file"
check eval 'on receiver click receivedNoteButton && on receiver wait-route /NotePage && on receiver text noteName_0 &&
    [ "$answer" = "ok film.mp4" ]'
CHECK="the sent history holds the file"
check eval 'on sender click sendNoteButton && on sender wait-route /NotePage && on sender text noteName_0 &&
    [ "$answer" = "ok film.mp4" ]'

end_checks
