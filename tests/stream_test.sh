#!/usr/bin/env bash
# What only a real process shows: a stream names each frame while its input is still open,
# and failures to read standard input or to write standard output are not passed off as
# success. Usage: stream_test.sh VEXLO
set -u
vexlo=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

walk_forward="+6674 -3324 +844 -844 +844 -844 +844 -844 +844 -844 +844 -3324 +844 -3324 +844 -844 +844"

# Each frame's line arrives before the input ends: the second frame is written only after the
# first one's name has been read back.
coproc stream { "$vexlo" -raw -v1cmd -; }
printf '%s\n-60000\n' "$walk_forward" >&"${stream[1]}"
IFS= read -r -t 5 first <&"${stream[0]}" || first="(nothing within 5 s)"
[[ $first == walk_forward ]] || fail "first frame of an open stream: got '$first'"
printf 'pulse 6674\nspace 844\npulse 844\ntimeout 1\n' >&"${stream[1]}"
IFS= read -r -t 5 second <&"${stream[0]}" || second="(nothing within 5 s)"
[[ $second == "vexlo: frame 2: 1 bit, where the robots send 8 or 12" ]] || fail "second frame: got '$second'"
exec {stream[1]}>&-
wait "$stream_PID"
status=$?
[[ $status == 0 ]] || fail "stream ended with status $status"

# A standard input that cannot be read.
out=$("$vexlo" -raw -v1hex - </ 2>&1)
status=$?
[[ $out == "vexlo: cannot read standard input: Is a directory" && $status == 1 ]] ||
    fail "unreadable input: status $status, '$out'"

# A standard output that cannot be written, for one result and for a stream.
if [[ -w /dev/full ]]; then
    err=$("$vexlo" -commands 2>&1 >/dev/full)
    status=$?
    [[ $err == "vexlo: cannot write to standard output: No space left on device" && $status == 1 ]] ||
        fail "full output: status $status, '$err'"
    err=$(yes "$walk_forward -20000" | head -n 100000 | "$vexlo" -raw -v1cmd - 2>&1 >/dev/full)
    status=$?
    [[ $err == "vexlo: cannot write to standard output: No space left on device" && $status == 1 ]] ||
        fail "full output of a stream: status $status, '$err'"
else
    echo "SKIP: no writable /dev/full here"
fi

if ((failures)); then
    echo "$failures stream cases failed"
    exit 1
fi
echo "stream: all cases passed"
