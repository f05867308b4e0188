#!/usr/bin/env bash
# The libraries vexlo writes, read by what reads them on the devices' side, none of it written
# by vexlo: Python's json module loads every library written (each real file into every library
# type, and the wig and store remotes); each code of a store is decoded here as python-broadlink
# lays a packet out (protocol.md), its durations within one tick of vexlo's -raw; each code of
# a SmartIR file written with -tuya is decompressed here as the Tuya blasters do (FastLZ, then
# durations of two bytes little-endian), its durations -raw's exactly.
# Usage: library_peer_test.sh VEXLO DATA
set -u
source "$(dirname "${BASH_SOURCE[0]}")/peer.sh"
peer_tool python3 python3
vexlo=$(realpath "$1")
data=$(realpath "$2")/libraries
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every library written: each real file into each library type, and the remotes.
libraries=(-hastore -smartir -wig)
written=()
for file in "$data"/*.json; do
    name=$(basename "$file" .json)
    [[ $name == z2m-* ]] && continue
    source=
    for option in "${libraries[@]}"; do
        if "$vexlo" "$option" -raw "$file" 2>&1 | grep -q '^# name: \|signal 1 ('; then source=$option; fi
    done
    [[ -n $source ]] || { fail "$name is read by none of the library types"; continue; }
    for target in "${libraries[@]}"; do
        out="$name${target}.json"
        "$vexlo" "$source" "$target" "$file" >"$out" 2>/dev/null
        written+=("$out")
    done
    # The file with its codes as Tuya codes (SmartIR's UFOR11 controller), and their durations.
    if [[ $source == -smartir ]]; then
        "$vexlo" -smartir -tuya "$file" >"$name.tuya.json" 2>/dev/null && written+=("$name.tuya.json")
        "$vexlo" -smartir -raw "$file" >"$name.tuya.raw" 2>/dev/null
    fi
done
for robot in v1 v2; do
    "$vexlo" -export wig "$robot" >"sapien-$robot.wig.json" || fail "-export wig $robot ended with status $?"
    written+=("sapien-$robot.wig.json")
done
"$vexlo" -export hastore >broadlink_remote_vexlo_codes || fail "-export hastore ended with status $?"
written+=(broadlink_remote_vexlo_codes)
"$vexlo" -export hastore | "$vexlo" -hastore -raw - >store.raw 2>/dev/null
for file in "$data"/ha-*.json; do
    "$vexlo" -hastore -hastore "$file" >"store-$(basename "$file")"
    "$vexlo" -hastore -raw "$file" >"store-$(basename "$file" .json).raw" 2>/dev/null
done

python3 - "${written[@]}" <<'PY' || fail "the libraries written do not hold what vexlo's -raw says"
import base64, glob, json, sys
from device_peers import broadlink_ticks, tuya_durations
failed = False
def check(ok, what):
    global failed
    if not ok:
        print("  " + what); failed = True

# Every library written is JSON, Python's json module says, with no key twice in an object.
def no_twice(pairs):
    keys = [k for k, _ in pairs]
    if len(keys) != len(set(keys)):
        raise ValueError(f"a key twice among {keys}")
    return dict(pairs)
for path in sys.argv[1:]:
    try:
        json.load(open(path, encoding="utf-8"), object_pairs_hook=no_twice)
    except ValueError as e:
        check(False, f"{path}: {e}")

# A -raw list of a library's codes: each name, and its durations, the signs taken off.
def raw_signals(path):
    signals, name = {}, None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("# name: "):
            name = line[8:]
        elif line and not line.startswith("#"):
            signals[name] = [abs(int(d)) for d in line.split()]
    return signals

# A store's code: its packet's durations and repeat count.
def broadlink_code(code):
    packet = base64.b64decode(code, validate=True)
    check(packet[0] == 0x26, f"{code[:16]}...: type 0x{packet[0]:02x}")
    return broadlink_ticks(packet), packet[1]

def check_store(store_path, raw_path):
    store = json.load(open(store_path, encoding="utf-8"))
    check(list(store)[-1] == "data" and store["version"] == 1 and store["key"].startswith("broadlink_remote_"), f"{store_path}: the envelope {list(store)}")
    raw = raw_signals(raw_path)
    codes = 0
    for device, commands in store["data"].items():
        for command, code in commands.items():
            for place, one in enumerate(code if isinstance(code, list) else [code]):
                name = f"{device}/{command}" + (f"/{place + 1}" if isinstance(code, list) else "")
                ticks, repeats = broadlink_code(one)
                us = raw.get(name)
                if us is None:
                    check(False, f"{store_path}: {name} is not among -raw's names"); continue
                codes += 1
                sent = (ticks * (repeats + 1))[:-1]  # the copies the repeat count sends, the end between them
                check(len(sent) == len(us) and all(abs(t * 1e6 / 32768 - u) <= 1e6 / 32768 + 1 for t, u in zip(sent, us)),
                      f"{store_path}: {name}: ticks {ticks[:8]}... against {us[:8]}...")
    check(codes == len(raw), f"{store_path}: {codes} codes, where -raw lists {len(raw)}")
for store in glob.glob("store-*.json"):
    check_store(store, store[:-5] + ".raw")
check_store("broadlink_remote_vexlo_codes", "store.raw")


def nested_codes(value, path=""):
    if isinstance(value, dict):
        for key, inner in value.items():
            yield from nested_codes(inner, f"{path}/{key}" if path else key)
    elif isinstance(value, list):
        for place, inner in enumerate(value):
            yield from nested_codes(inner, f"{path}/{place + 1}")
    else:
        yield path, value
for path in glob.glob("*.tuya.json"):
    smartir = json.load(open(path, encoding="utf-8"))
    check((smartir["supportedController"], smartir["commandsEncoding"]) == ("UFOR11", "Raw"), f"{path}: written for {smartir['supportedController']}")
    raw = raw_signals(path[:-5] + ".raw")
    codes = list(nested_codes(smartir["commands"]))
    check(len(codes) == len(raw), f"{path}: {len(codes)} codes, where -raw lists {len(raw)}")
    for name, code in codes:
        # The spaces between frames are written as the longest a Tuya code holds, 65535 µs.
        check(tuya_durations(code) == [min(d, 65535) for d in raw.get(name, [])], f"{path}: {name}")
sys.exit(1 if failed else 0)
PY

if ((failures)); then
    echo "$failures library peer checks failed"
    exit 1
fi
echo "libraries: ${#written[@]} files loaded by Python's json module; every store code decoded as python-broadlink lays it out, every Tuya code as the blasters decompress it, each as -raw says"
