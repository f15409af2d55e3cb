# bash completion for servoloom-cli                         -*- shell-script -*-
#
# The word lists below follow the program's command table; a test
# (tests/cli) fails when a command, kind or option is missing or left over.

_servoloom_cli_commands="rs2ps ps2rs ps2bas clip2srm srm2clip srm2bas values info check diff export plot"
_servoloom_cli_kind_options="-o --output --speed --no-speed --max-speed --invert --no-invert --motors --preset --move-group --delay --no-delay --delay-ratio --max-input-size --help"
_servoloom_cli_info_options="--json --help"
_servoloom_cli_check_options="--profile --json --help"
_servoloom_cli_diff_options="--tolerance --json --help"
_servoloom_cli_export_options="--to --mirror --reverse --time-scale --fit-limits --profile -o --output --help"
_servoloom_cli_plot_options="-o --output --width --height --help"

_servoloom_cli() {
    local cur prev command options
    COMPREPLY=()
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "$_servoloom_cli_commands --help --version" -- "$cur"))
        return
    fi
    command=${COMP_WORDS[1]}
    case $prev in
        --preset) COMPREPLY=($(compgen -W "0 1 10 11" -- "$cur")); return ;;
        --move-group) COMPREPLY=($(compgen -W "g24 g6" -- "$cur")); return ;;
        --to) COMPREPLY=($(compgen -W "rs ps clip bas srm" -- "$cur")); return ;;
        --max-speed|--delay-ratio|--max-input-size|--motors|--tolerance|--time-scale|--width|--height)
            return ;;
        -o|--output|--profile)
            COMPREPLY=($(compgen -f -- "$cur")); return ;;
    esac
    case $command in
        info) options=$_servoloom_cli_info_options ;;
        check) options=$_servoloom_cli_check_options ;;
        diff) options=$_servoloom_cli_diff_options ;;
        export) options=$_servoloom_cli_export_options ;;
        plot) options=$_servoloom_cli_plot_options ;;
        *) options=$_servoloom_cli_kind_options ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
} &&
    complete -o filenames -F _servoloom_cli servoloom-cli
