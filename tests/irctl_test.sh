#!/usr/bin/env bash
# ir-ctl, the kernel's IR tool, takes what "-raw" writes as a file to send: every command of
# both robots, and the durations of a Pronto text. Without a device ir-ctl stops at the device
# once the file has been read, so a file it accepts gets only that complaint, and one it
# refuses gets its parse error. Usage: irctl_test.sh VEXLO
set -u
source "$(dirname "${BASH_SOURCE[0]}")/peer.sh"
peer_tool ir-ctl v4l-utils
vexlo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# ir-ctl 1.22 reads no number under a UTF-8 locale ("expected integer"), so it runs under C.
accepts() {  # a file
    local said
    said=$(LC_ALL=C ir-ctl -d /dev/null --send="$1" 2>&1)
    if [[ $said == *error* || $said == *warning* || $said != *"failed to get lirc features"* ]]; then
        echo "FAIL: ir-ctl on $(cat "$1"):"
        echo "  $said"
        failures=$((failures + 1))
    fi
}

# The file a refusal would give must be refused, or the check above proves nothing.
printf '+844 +844\n' >"$work/bad"
[[ $(LC_ALL=C ir-ctl -d /dev/null --send="$work/bad" 2>&1) == *error* ]] || { echo "FAIL: ir-ctl took a bad file"; exit 1; }

n=0
while read -r name _; do
    "$vexlo" -v1cmd -raw "$name" >"$work/v1_$n" && accepts "$work/v1_$n"
    n=$((n + 1))
done < <("$vexlo" -commands | sed -n 's/^ \{11\}\([^ ]*\) (.*/\1/p')
for code in 0x300 0x3aa 0x3f6 0xfff 0x1; do
    "$vexlo" -v2hex -raw "$code" >"$work/$code" && accepts "$work/$code"
done
# What the text rows write, whole, carrier comment and all: a Pronto text with a zero word and a
# closing off-time, a learned one with once and repeat sequences, the tool's own texts.
learned="0000 006A 0009 0009 $("$vexlo" -v1cmd -pronto walk_forward | cut -c21-)$("$vexlo" -v1cmd -pronto walk_forward | cut -c21-)"
"$vexlo" -pronto -raw "0000 006D 0000 0003 0157 00AC 0015 0000 0015 05D3 " >"$work/pronto" && accepts "$work/pronto"
"$vexlo" -pronto -raw "$learned" >"$work/learned" && accepts "$work/learned"
"$vexlo" -pronto -raw "$("$vexlo" -v2cmd -pronto stop)" >"$work/stop" && accepts "$work/stop"
"$vexlo" -uirt -raw "$("$vexlo" -v1cmd -uirt walk_forward)" >"$work/uirt" && accepts "$work/uirt"

if ((failures)); then
    echo "$failures files refused by ir-ctl"
    exit 1
fi
echo "ir-ctl: accepted every file ($n Sapien v1 commands and the others)"
