#!/usr/bin/env bash
# The pictures, as a browser shows them and as XML reads them: every picture well-formed (every
# code of both models among them), the pictures in doc/ what vexlo draws now, and headless
# Chromium's screenshots of two of them checked pixel by pixel: not blank, walk_forward's pulses
# where their durations put them, the marking colour on a refused frame and on no named one.
# Usage: svg_test.sh VEXLO SOURCE_DIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/peer.sh"
peer_tool xmllint libxml2-utils
peer_tool python3 python3
browser=$(command -v chromium || command -v chromium-browser || command -v google-chrome || true)
[[ -n $browser ]] || peer_tool chromium chromium
vexlo=$(realpath "$1")
source_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

walk=$("$vexlo" -v1cmd -raw walk_forward)
refused="+6900 -3100 +1000 -700 +1000 -1800 +1000 -700 +1000 -700 +1000 -3000 +1000 -3100 +1000 -700 +1000 -40000 +6800 -3200 +1000 -700 +1000 -700 +1000 -700 +1000 -700 +1000 -3200 +1000 -3200 +1000 -700 +1000"
"$vexlo" -v1cmd -svg walk_forward >walk_forward.svg || fail "-v1cmd -svg ended with status $?"
"$vexlo" -raw -svg "$refused" >refused_capture.svg || fail "-raw -svg of a refused frame ended with status $?"
cmp -s walk_forward.svg "$source_dir/doc/walk_forward.svg" || fail "doc/walk_forward.svg is not what vexlo draws now"
cmp -s refused_capture.svg "$source_dir/doc/refused_capture.svg" || fail "doc/refused_capture.svg is not what vexlo draws now"

# Every code of both models, and pictures of every source.
mkdir codes
for code in $(seq 1 255); do "$vexlo" -v1hex -svg "$(printf '0x%x' "$code")" >"codes/v1_$code.svg"; done
for code in $(seq 1 4095); do "$vexlo" -v2hex -svg "$(printf '0x%x' "$code")" >"codes/v2_$code.svg"; done
"$vexlo" -v2cmd -pronto stop | "$vexlo" -pronto -svg "$(cat)" >pronto.svg
"$vexlo" -uirt -svg "$("$vexlo" -v2cmd -uirt stop)" >uirt.svg
"$vexlo" -broadlink -svg "$("$vexlo" -v1cmd -broadlink walk_forward)" >broadlink.svg
"$vexlo" -v1cmd -flipper walk_forward | "$vexlo" -flipper -svg - >flipper.svg
"$vexlo" -sendir -svg "$("$vexlo" -v2cmd -sendir stop)" >sendir.svg
for ((i = 0; i < 40; i++)); do echo "$walk -40000"; done | "$vexlo" -raw -svg - >forty.svg
grep -q ">8 more frames not drawn<" forty.svg || fail "40 frames: no line for the 8 not drawn"
[[ $(grep -c "^<path stroke=\"#1f5fbf\"" forty.svg) == 32 ]] || fail "40 frames: not 32 drawn"
# Refused words that XML cannot hold as they are: markup, bytes of no UTF-8 character, a
# character cut in two where the word is cut; each picture is still XML, and -auto draws one.
"$vexlo" -raw -svg "+844 -844 <svg>&x -844 +844" >markup.svg
"$vexlo" -raw -svg "$(printf '+844 -844 \xff\xc3\x28\xed\xa0\x80\xef\xbf\xbe\x01 -844 +844')" >bytes.svg
"$vexlo" -raw -svg "$(printf '+844 -844 a\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 -844 +844')" >cut.svg
"$vexlo" -auto -svg "$walk" >auto.svg
[[ $(grep -c "<svg" auto.svg) == 1 ]] || fail "-auto -svg drew $(grep -c "<svg" auto.svg) pictures"
grep -q '&quot;&lt;svg&gt;&amp;x&quot;' markup.svg || fail "the refused word's markup is not escaped"
# A refused frame of a file's signal is titled by the signal's name and the reason alone.
"$vexlo" -v1cmd -flipper walk_forward | sed 's/ 3324 / 1800 /' | "$vexlo" -flipper -svg - >named_refusal.svg
grep -q ">frame 1 (walk_forward): a space of 1800 µs is neither a 0 nor a 1<" named_refusal.svg ||
    fail "a refused frame of a named signal is not titled by its name and reason"
find . -name '*.svg' -print0 | xargs -0 xmllint --noout || fail "xmllint refused a picture"
grep -l -e "<script" -e "href=" ./*.svg codes/*.svg && fail "a picture with a script or an external reference"

# Chromium's screenshots, read by a PNG reader of Python's own library.
shot() {  # svg, png, height
    local root=()
    [[ $(id -u) == 0 ]] && root=(--no-sandbox)
    "$browser" --headless "${root[@]}" --disable-gpu --disable-background-networking --disable-component-update --disable-sync \
        --no-first-run --user-data-dir="$work/profile" --hide-scrollbars --window-size="800,$3" --screenshot="$work/$2" \
        "file://$work/$1" >/dev/null 2>&1
}
height() { sed -n 's/.*<svg [^>]*height="\([0-9]*\)".*/\1/p' "$1"; }
shot walk_forward.svg walk.png "$(height walk_forward.svg)" || fail "chromium did not take the screenshot"
shot refused_capture.svg refused.png "$(height refused_capture.svg)" || fail "chromium did not take the screenshot"
python3 - "$walk" <<'PY' || fail "the screenshots do not show what the pictures hold"
import struct, sys, zlib
def png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6)
            step = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw, rows, previous = zlib.decompress(idat), [], bytearray(width * step)
    stride = width * step
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - step] if x >= step else 0
            b, c = previous[x], previous[x - step] if x >= step else 0
            p = a + b - c
            predictor = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c
            line[x] = (line[x] + (0, a, b, (a + b) // 2, predictor)[kind]) & 0xff
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, step)])
        previous = line
    return rows
def near(pixel, colour): return all(abs(p - c) < 40 for p, c in zip(pixel, colour))
blue, red, white = (0x1f, 0x5f, 0xbf), (0xd6, 0x27, 0x28), (255, 255, 255)
failed = False
walk = png("walk.png")
if all(near(p, white) for row in walk for p in row): print("  walk_forward: a blank screenshot"); failed = True
durations = [abs(int(d)) for d in sys.argv[1].split()]
scale, t, y = 732 / sum(durations), 0, 34 + 34 + 20  # the picture's left, plot width and the middle of row 1's wave
for i, d in enumerate(durations):
    x = int(44 + (t + d / 2) * scale)
    if near(walk[y][x], blue) != (i % 2 == 0):
        print(f"  walk_forward: duration {i} at x {x}: {walk[y][x]}"); failed = True
    t += d
if any(near(p, red) for row in walk for p in row): print("  walk_forward: the marking colour in a named frame"); failed = True
refused = png("refused.png")
if not any(near(p, red) for row in refused for p in row): print("  the refused capture: no marking colour"); failed = True
sys.exit(1 if failed else 0)
PY

if ((failures)); then
    echo "$failures picture checks failed"
    exit 1
fi
echo "svg: every picture well-formed, and Chromium shows walk_forward's pulses and the refused frame's mark"
