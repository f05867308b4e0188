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
# first one's name has been read back. The refused second frame ends the stream with status 1;
# its refusal, on standard error, comes after the first frame's name.
coproc stream { "$vexlo" -raw -v1cmd - 2>&1; }
stream_pid=$stream_PID  # bash unsets stream_PID once the process has ended
printf '%s\n-60000\n' "$walk_forward" >&"${stream[1]}"
IFS= read -r -t 5 first <&"${stream[0]}" || first="(nothing within 5 s)"
[[ $first == walk_forward ]] || fail "first frame of an open stream: got '$first'"
printf 'pulse 6674\nspace 844\npulse 844\ntimeout 1\n' >&"${stream[1]}"
IFS= read -r -t 5 second <&"${stream[0]}" || second="(nothing within 5 s)"
[[ $second == "vexlo: line 3: frame 2: 1 bit, where the robots send 8 or 12" ]] || fail "second frame: got '$second'"
exec {stream[1]}>&-
wait "$stream_pid"
status=$?
[[ $status == 1 ]] || fail "stream with a refused frame ended with status $status"

# A capture on a labelled line is answered when its line ends, and a Flipper signal when its
# data: line ends, while the input is still open.
coproc stream { "$vexlo" -raw -v1cmd - 2>&1; }
stream_pid=$stream_PID  # bash unsets stream_PID once the process has ended
durations=${walk_forward//+/}
printf '[12:34:56][I][remote.raw:041]: Received Raw: %s\n' "${durations// /, }" >&"${stream[1]}"
IFS= read -r -t 5 first <&"${stream[0]}" || first="(nothing within 5 s)"
[[ $first == walk_forward ]] || fail "a labelled capture of an open stream: got '$first'"
exec {stream[1]}>&-
wait "$stream_pid"

coproc stream { "$vexlo" -flipper -v1cmd - 2>&1; }
printf 'Filetype: IR signals file\nVersion: 1\n#\nname: a\ntype: raw\nfrequency: 39105\nduty_cycle: 0.33\ndata: %s\n' \
    "$(tr -d '+-' <<<"$walk_forward")" >&"${stream[1]}"
IFS= read -r -t 5 first <&"${stream[0]}" || first="(nothing within 5 s)"
[[ $first == walk_forward ]] || fail "a Flipper signal of an open stream: got '$first'"
exec {stream[1]}>&-
wait "$stream_pid"

# -auto tells the form by the first line that is no blank line, however it arrives: after a
# byte-order mark and blank lines, a Pronto text in two pieces is answered when its line ends,
# while the input is still open, and the next text is read as one of the same form.
pronto=$("$vexlo" -v1cmd -pronto walk_forward)
coproc stream { "$vexlo" -auto -v1cmd - 2>&1; }
stream_pid=$stream_PID
printf '\xef\xbb\xbf\n \t\n' >&"${stream[1]}"
sleep 0.2
printf '  %s' "${pronto:0:30}" >&"${stream[1]}"
sleep 0.2
printf '%s\n' "${pronto:30}" >&"${stream[1]}"
IFS= read -r -t 5 first <&"${stream[0]}" || first="(nothing within 5 s)"
[[ $first == walk_forward ]] || fail "-auto of a first line in pieces: got '$first'"
printf '%s\n' "$pronto" >&"${stream[1]}"
IFS= read -r -t 5 second <&"${stream[0]}" || second="(nothing within 5 s)"
[[ $second == walk_forward ]] || fail "-auto, the text after the first: got '$second'"
exec {stream[1]}>&-
wait "$stream_pid"
status=$?
[[ $status == 0 ]] || fail "-auto of an open stream ended with status $status"

# An endless line on standard input is refused as longer than a line can be, and what vexlo
# holds of it does not grow: the address space is capped far below the input's 1 GiB, though
# above the run's fixed areas (a library file's 16 MiB among them, reserved, not touched).
# A sanitizer reserves terabytes of address space up front, so there the cap is left off.
cap=$((192 * 1024))
grep -q __asan_init "$vexlo" && { cap=unlimited; echo "NOTE: sanitized build, address space not capped"; }
out=$(yes 2>/dev/null | tr -d '\n' | head -c 1G | (ulimit -v $cap && "$vexlo" -raw -v1hex - 2>&1))
status=$?
[[ $out == 'vexlo: line 1: longer than 65536 characters' && $status == 1 ]] ||
    fail "endless line: status $status, '$out'"

# A standard input that cannot be read.
out=$("$vexlo" -raw -v1hex - </ 2>&1)
status=$?
[[ $out == "vexlo: read error: Is a directory" && $status == 1 ]] ||
    fail "unreadable input: status $status, '$out'"

# A standard output that cannot be written: a listing, one result, a usage text and a stream,
# into a full device and into a closed descriptor.
capture() { yes "$walk_forward -20000" 2>/dev/null | head -n 100000 2>/dev/null; }
to() {  # the output, then the command
    local out=$1
    shift
    if [[ $out == closed ]]; then "$@" >&-; else "$@" >"$out"; fi
}
for out in /dev/full closed; do
    reason="Bad file descriptor"
    if [[ $out == /dev/full ]]; then
        [[ -w /dev/full ]] || { echo "not checked here: no writable /dev/full"; continue; }
        reason="No space left on device"
    fi
    for operands in "-commands" "-v1cmd -v1hex walk_forward" "-lircd" "" "-raw -v1cmd -"; do
        # shellcheck disable=SC2086 # the operands are split on purpose
        err=$(capture | to "$out" "$vexlo" $operands 2>&1)
        status=$?
        [[ $err == "vexlo: write error: $reason" && $status == 1 ]] ||
            fail "vexlo $operands into $out: status $status, '$err'"
    done
done

# A reader that stops early ends the stream without a message: by the signal, or, where the
# signal is ignored, by the failed write, with status 1.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
first=$(capture | "$vexlo" -raw -v1cmd - 2>"$errors" | head -n 1)
[[ $first == walk_forward && ! -s $errors ]] || fail "early reader: '$first', '$(<"$errors")'"
status=$(trap '' PIPE; capture | "$vexlo" -raw -v1cmd - 2>"$errors" | head -n 1 >/dev/null; echo "${PIPESTATUS[1]}")
[[ $status == 1 && ! -s $errors ]] || fail "early reader, signal ignored: status $status, '$(<"$errors")'"

if ((failures)); then
    echo "$failures stream cases failed"
    exit 1
fi
echo "stream: all cases passed"
