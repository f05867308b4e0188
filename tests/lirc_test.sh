#!/usr/bin/env bash
# LIRC's own tools prove the remote definitions that "vexlo -lircd" writes, with their file
# driver (no daemon, no device):
#  - irsimsend sends every key of the file, and vexlo names the code of each frame it wrote, in
#    the order the keys were sent;
#  - irsimreceive decodes the durations that vexlo writes for every key back to that key.
# Usage: lirc_test.sh VEXLO
set -u
source "$(dirname "${BASH_SOURCE[0]}")/peer.sh"
peer_tool irsimsend lirc
peer_tool irsimreceive lirc
vexlo=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export XDG_CACHE_HOME=$work/cache  # the tools' logs
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$vexlo" -lircd >sapien.conf || fail "vexlo -lircd ended with status $?"

# Every key of the file: its remote's source type for vexlo, its name and its code.
awk '/^  name +sapien_v1$/ { type = "-v1hex" } /^  name +sapien_v2$/ { type = "-v2hex" }
     /begin codes/ { keys = 1; next } /end codes/ { keys = 0 } keys { print type, $1, $2 }' sapien.conf >keys
[[ $(grep -c -- -v1hex keys) == 66 && $(grep -c -- -v2hex keys) == 136 ]] ||
    fail "expected 66 Sapien v1 and 136 Sapien v2 keys, found $(grep -c -- -v1hex keys) and $(grep -c -- -v2hex keys)"

# irsimsend prints each key it sends and writes their durations to simsend.out.
irsimsend sapien.conf >sent || fail "irsimsend ended with status $?"
cut -d' ' -f2 keys >key_names
diff -u key_names sent >/dev/null || fail "irsimsend did not send every key of the file in order"
# A code target names its own robot's frames alone: the Sapien v1 keys come first in the file.
{ "$vexlo" -raw -v1hex - <simsend.out 2>v1_refused; "$vexlo" -raw -v2hex - <simsend.out 2>v2_refused; } >codes_read
[[ $(grep -c ": a Sapien v2 command, not one of Sapien v1$" v1_refused) == 136 && $(grep -c ": a Sapien v1 command, not one of Sapien v2$" v2_refused) == 66 ]] ||
    fail "-raw -v1hex and -raw -v2hex did not refuse exactly the other robot's keys"
cut -d' ' -f3 keys | diff -u - codes_read || fail "the codes vexlo read from simsend.out differ from the keys"

# irsimreceive reads mode2 lines: each key's durations from vexlo, a long space before the
# first frame so that the decoder finds its start, and the gap after each.
{
    echo "space 100000"
    while read -r type _ code; do
        "$vexlo" "$type" -raw "$code" | tr ' ' '\n' | sed 's/^+/pulse /; s/^-/space /'
        echo "space 50000"
    done <keys
} >durations
irsimreceive sapien.conf durations >received || fail "irsimreceive ended with status $?"
awk '{ print $3 }' received | diff -u key_names - || fail "irsimreceive did not name every key from vexlo's durations"
awk '{ print $4 }' received | sort | uniq -c | awk '{ printf "%s %s\n", $2, $1 }' | tr '\n' ' ' >remotes
[[ $(cat remotes) == "sapien_v1 66 sapien_v2 136 " ]] || fail "keys decoded to the wrong remote: $(cat remotes)"

if ((failures)); then
    echo "$failures LIRC checks failed"
    exit 1
fi
echo "lirc: irsimsend and irsimreceive agree with vexlo on all 202 keys"
