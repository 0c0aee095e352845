#!/usr/bin/env bash
# Help in the user's language, and what each wrong use answers with.
# Usage: usage.sh CLI_BINARY
set -uo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home QT_QPA_PLATFORM=offscreen
failures=0
# expect NAME EXIT_CODE PATTERN -- COMMAND...: the command ends with EXIT_CODE and its
# output (both streams) holds PATTERN.
expect() {
    local name=$1 code=$2 pattern=$3
    shift 4
    local out status
    out=$("$@" 2>&1)
    status=$?
    if [ "$status" = "$code" ] && grep -qF -- "$pattern" <<<"$out"; then
        echo "ok: $name"
    else
        echo "FAILED: $name (exit $status, wanted $code and \"$pattern\")"
        echo "$out" | sed 's/^/    /'
        failures=$((failures + 1))
    fi
}

touch "$work/notes.txt" "$work/clip.mp4"
expect "help in English" 0 "offer audio and video files to a receiver" -- env LANG=en_US.UTF-8 "$cli" --help
expect "help in German" 0 "Audio- und Videodateien einem Empfänger anbieten" -- env LANG=de_DE.UTF-8 "$cli" --help
expect "help in Chinese" 0 "接收该配对码设备的文件" -- env LANG=zh_CN.UTF-8 "$cli" -h
expect "no arguments show the usage as an error" 2 "orvanta-cli receive CODE" -- "$cli"
expect "an unknown command" 2 "orvanta-cli send FILE" -- "$cli" fetch ABC
expect "receive without a code" 2 "orvanta-cli receive CODE" -- "$cli" receive
expect "a misspelt option" 2 "orvanta-cli receive CODE" -- "$cli" receive ABCDEF --into "$work"
expect "a missing file is named" 2 "$work/gone.mp4" -- "$cli" send "$work/gone.mp4"
expect "only unsupported files: their count" 2 "1 file formats are unsupported" -- env LANG=en_US.UTF-8 "$cli" send "$work/notes.txt"
expect "an empty code is refused before any request" 1 "Pairing code cannot be empty" -- env LANG=en_US.UTF-8 "$cli" receive ""
exit $((failures > 0))
