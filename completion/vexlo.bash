# bash completion for vexlo.
# Operand 1: the types, the listings, -lircd, the help and version options; operand 2: the types that make a
# supported pair with operand 1; operand 3: the command names of the source model, taken from
# vexlo's own listings (families also as D0 to D7), "0x" after a hexadecimal type, or "-"
# (standard input) after a type of durations or of a device.

# The command word as the shell runs it: a leading "~" or "~user" expanded, as bash leaves it
# unexpanded in COMP_WORDS. A relative path is run from the current directory, as typed.
_vexlo_command() {
    local cmd=$1 user home=""
    if [[ $cmd == \~* ]]; then
        user=${cmd%%/*}
        user=${user#\~}
        if [[ -z $user ]]; then
            home=$HOME
        elif [[ $user =~ ^[A-Za-z0-9._][A-Za-z0-9._-]*$ ]]; then
            eval "home=~$user"  # a user name and nothing else, checked above
        fi
        [[ -n $home && $home != \~* ]] && cmd=$home${cmd#\~"$user"}
    fi
    printf '%s' "$cmd"
}

_vexlo_names() {
    # $1: the vexlo to ask; $2: -commands or -commandsv2. A name listed twice is given once.
    local line name re='^([^[:space:]]+) \([0-9a-f]+\)$'
    local -A seen=()
    while read -r line; do
        [[ $line =~ $re ]] || continue
        name=${BASH_REMATCH[1]}
        [[ -n ${seen[$name]:-} ]] && continue
        seen[$name]=1
        if [[ $name == DX_* ]]; then
            name=${name#DX}
            printf '%s\n' "$name" D{0..7}"$name"
        else
            printf '%s\n' "$name"
        fi
    done < <("$1" "$2" 2>/dev/null)
}

_vexlo() {
    local cur=${COMP_WORDS[COMP_CWORD]} words=""
    COMPREPLY=()
    case $COMP_CWORD in
    1)
        words="-v1hex -v2hex -v1cmd -v2cmd -uirt -pronto -raw -broadlink -flipper -sendir -tuya -tasmota -auto -commands -commandsv2 -lircd -export -h --help -? /? -V --version"
        ;;
    2)
        local signals="-uirt -pronto -raw -broadlink -flipper -sendir -tuya -tasmota"
        case ${COMP_WORDS[1]} in
        -export) words="flipper esphome arduino homeassistant lircd zigbee2mqtt tasmota" ;;
        -v1hex) words="-v1cmd $signals -svg" ;;
        -v2hex) words="-v2cmd $signals -svg" ;;
        -v1cmd) words="-v1hex $signals -svg" ;;
        -v2cmd) words="-v2hex $signals -svg" ;;
        -uirt | -pronto | -raw | -broadlink | -flipper | -sendir | -tuya | -tasmota | -auto)
            words="-v1hex -v2hex -v1cmd -v2cmd"
            local type
            for type in $signals; do [[ $type != "${COMP_WORDS[1]}" ]] && words+=" $type"; done
            words+=" -svg"
            ;;
        esac
        ;;
    3)
        if [[ ${COMP_WORDS[1]} == -export ]]; then
            [[ ${COMP_WORDS[2]} == flipper || ${COMP_WORDS[2]} == esphome || ${COMP_WORDS[2]} == arduino ||
                ${COMP_WORDS[2]} == homeassistant || ${COMP_WORDS[2]} == lircd || ${COMP_WORDS[2]} == zigbee2mqtt ||
                ${COMP_WORDS[2]} == tasmota ]] && words="v1 v2"
        else
            case ${COMP_WORDS[1]} in
            -v1cmd) mapfile -t COMPREPLY < <(compgen -W "$(_vexlo_names "$(_vexlo_command "${COMP_WORDS[0]}")" -commands)" -- "$cur") ;;
            -v2cmd) mapfile -t COMPREPLY < <(compgen -W "$(_vexlo_names "$(_vexlo_command "${COMP_WORDS[0]}")" -commandsv2)" -- "$cur") ;;
            -v1hex | -v2hex)
                if [[ 0x == "$cur"* ]]; then
                    COMPREPLY=(0x)
                    compopt -o nospace 2>/dev/null
                fi
                ;;
            -raw | -broadlink | -flipper | -sendir | -tuya | -tasmota | -auto) [[ -z $cur ]] && COMPREPLY=(-) ;;
            esac
            return 0
        fi
        ;;
    esac
    local option options
    read -ra options <<<"$words"  # no pathname expansion: "-?" and "/?" stay as they are
    for option in "${options[@]}"; do
        [[ $option == "$cur"* ]] && COMPREPLY+=("$option")
    done
    return 0
}

complete -F _vexlo vexlo
