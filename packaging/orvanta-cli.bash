# bash completion for orvanta-cli

_orvanta_cli()
{
    local cur prev words cword
    _init_completion || return

    if ((cword == 1)); then
        mapfile -t COMPREPLY < <(compgen -W 'send receive --help' -- "$cur")
        return
    fi

    case ${words[1]} in
        send)
            # The kinds the program accepts; anything else would only be left out.
            _filedir '@(avi|flv|mkv|mov|mp4|mpeg|webm|wmv|aac|amr|awb|flac|m4a|midi|mp3|ogg|wav)'
            ;;
        receive)
            # receive CODE [--to FOLDER]: the code is typed, the folder completed.
            if ((cword == 3)); then
                mapfile -t COMPREPLY < <(compgen -W '--to' -- "$cur")
            elif ((cword == 4)) && [[ $prev == --to ]]; then
                _filedir -d
            fi
            ;;
    esac
} &&
    complete -F _orvanta_cli orvanta-cli
