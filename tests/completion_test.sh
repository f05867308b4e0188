#!/usr/bin/env bash
# Drives the bash completion function as bash itself would, with COMP_WORDS and COMP_CWORD,
# and checks COMPREPLY. Usage: completion_test.sh COMPLETION_SCRIPT VEXLO TYPE_WORDS, the last
# the program that gives the lists of the types from the tables.
set -u
# shellcheck source=/dev/null
source "$1"
vexlo=$(realpath "$2")
words=$(realpath "$3")
failures=0

# The candidates for the last word of a command line, one line each.
command_word=$vexlo
candidates() {
    COMP_WORDS=("$command_word" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _vexlo
    printf '%s\n' "${COMPREPLY[@]}"
}

expect() {  # expected (space-separated), then the words after the command
    local expected=$1 got
    shift
    got=$(candidates "$@" | tr '\n' ' ' | sed 's/ $//')
    if [[ $got != "$expected" ]]; then
        printf 'FAIL: vexlo %s<TAB>\n  expected: %s\n  got:      %s\n' "$*" "$expected" "$got"
        failures=$((failures + 1))
    fi
}

expect_count() {  # count, then the words after the command
    local count=$1 got
    shift
    got=$(candidates "$@" | grep -c .)
    if [[ $got != "$count" ]]; then
        printf 'FAIL: vexlo %s<TAB>: %s candidates, expected %s\n' "$*" "$got" "$count"
        failures=$((failures + 1))
    fi
}

# A file that "-?" would match if the options were globbed.
cd "$(mktemp -d)" && touch -- -x && trap 'rm -rf "$PWD"' EXIT

expect "$("$words")" ""
expect "-V" "-V"
expect "--help" "--h"
expect "-lircd" "-l"
expect "" -lircd ""
expect "-v1hex -v1cmd" "-v1"
expect "-commands -commandsv2" "-c"
expect "-?" "-?"
expect "-v1hex -v2hex -v1cmd -v2cmd" -pronto "-v"
expect "-raw" -pronto "-r"
# Every source's targets, as the table pairs them.
for source in $("$words"); do
    targets=$("$words" "$source") && expect "$targets" "$source" ""
done
expect "-" -raw -v1cmd ""
expect "" -raw -v1cmd "+6674"
expect "" -commands ""
expect "" -bogus ""
expect "walk_forward walk_backward" -v1cmd -pronto "walk_"
expect_count 66 -v1cmd -v1hex ""
expect "D3_walking" -v2cmd -uirt "D3_w"
expect "_walking" -v2cmd -v2hex "_w"
expect "_head_and_upper_body _head_and_upper_body_2" -v2cmd -v2hex "_head_and"
expect "stop sonic_sensors_on_off sleep_wake_up sound_program spare_change" -v2cmd -v2hex "s"
expect_count 145 -v2cmd -v2hex ""
expect "" -v1cmd -v1hex "D3_w"
expect "0x" -v1hex -v1cmd ""
expect "0x" -v2hex -pronto "0"
expect "" -v2hex -pronto "0x3"
expect "" -uirt -pronto ""
expect "" -v1cmd -v1hex walk_forward ""

# The names come from the vexlo the line names, typed through "~" or a relative path.
mkdir bin && ln -s "$vexlo" bin/vexlo
for command_word in "~/bin/vexlo" "bin/vexlo" "./bin/vexlo"; do
    HOME=$PWD expect_count 66 -v1cmd -v1hex ""
    HOME=$PWD expect "D3_walking" -v2cmd -uirt "D3_w"
done
command_word="~$(id -un)/no/such/vexlo"
expect "" -v1cmd -v1hex ""

if ((failures)); then
    echo "$failures completion cases failed"
    exit 1
fi
echo "completion: all cases passed"
