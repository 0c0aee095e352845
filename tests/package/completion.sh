#!/usr/bin/env bash
# The shell completion and the manual page against the program: every command the help
# lists is completed and documented, and each position completes what it takes.
# Usage: completion.sh CLI_BINARY PACKAGING_DIR MANUAL_PAGE
set -uo pipefail
cli=$1
completion=$2/orvanta-cli.bash
manual=$3
[ -r /usr/share/bash-completion/bash_completion ] || { echo "needs bash-completion"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
failures=0
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }

# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$completion"

# completes LINE: what the completion offers after LINE (ending in a space or a partial
# word), sorted, one per line.
completes() {
    local line=$1
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _orvanta_cli orvanta-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
}

mkdir -p "$work/files/clips" "$work/files/empty"
touch "$work/files/movie.mp4" "$work/files/SONG.MP3" "$work/files/notes.txt" "$work/files/take.mkv"
cd "$work/files" || exit 1

# case NAME LINE EXPECTED...: the completion of LINE is exactly EXPECTED.
case_() {
    local name=$1 line=$2
    shift 2
    local got want
    got=$(completes "$line")
    want=$(printf '%s\n' "$@" | sed '/^$/d' | sort)
    if [ "$got" = "$want" ]; then echo "ok: $name"; else fail "$name: got [${got//$'\n'/ }], wanted [${want//$'\n'/ }]"; fi
}
case_ "commands" "orvanta-cli " send receive --help
case_ "command prefix" "orvanta-cli re" receive
case_ "option prefix" "orvanta-cli --" --help
case_ "send takes audio and video in any case, and folders" "orvanta-cli send " SONG.MP3 clips empty movie.mp4 take.mkv
case_ "send again after a file" "orvanta-cli send movie.mp4 t" take.mkv
case_ "receive leaves the code to the user" "orvanta-cli receive "
case_ "then offers --to" "orvanta-cli receive FQMB2B " --to
case_ "a folder after --to" "orvanta-cli receive FQMB2B --to " clips empty
case_ "nothing after the folder" "orvanta-cli receive FQMB2B --to clips "

# Each command of the help appears in the completion's first word and in the manual's
# synopsis, so a new command cannot go undocumented.
commands=$("$cli" --help | sed -n 's/^ *orvanta-cli \([^ ]*\).*/\1/p')
[ -n "$commands" ] || fail "the help lists no commands"
offered=$(completes "orvanta-cli ")
before=$failures
for command in $commands; do
    grep -qxF -- "$command" <<<"$offered" || fail "the completion does not offer $command"
    grep -qE -- "^\.B orvanta-cli ${command//-/\\\\-}( |$)" "$manual" || fail "the manual's synopsis lacks $command"
done
[ $failures = "$before" ] && echo "ok: help, completion and manual list the same commands ($(echo $commands))"

# The manual renders without complaints from the tools that show it.
warnings=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] && echo "ok: the manual renders cleanly" || fail "the manual: $warnings"

exit $((failures > 0))
