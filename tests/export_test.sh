#!/usr/bin/env bash
# The whole remotes, read by what reads them on the devices' side, none of it written by vexlo:
# Python's yaml reads the ESPHome package and the Home Assistant packages (every command there,
# the ESPHome durations those of -raw, each Broadlink packet decoded here within one tick of
# them, each Tuya code and IRsend payload decoded here to them exactly); g++ compiles the
# Arduino header into a program that prints every command's durations, compared with -raw, and
# avr-g++ compiles it into an Arduino Uno sketch whose static RAM is checked.
# Usage: export_test.sh VEXLO
set -u
source "$(dirname "${BASH_SOURCE[0]}")/peer.sh"
peer_tool python3 python3
python3 -c 'import yaml' 2>/dev/null || { [[ -n ${VEXLO_REQUIRE_PEERS:-} ]] && { echo "FAIL: Python's yaml is missing (Debian package python3-yaml)"; exit 1; }; echo "SKIP: Python's yaml is missing (Debian package python3-yaml)"; exit 77; }
peer_tool avr-g++ gcc-avr
peer_tool avr-size binutils-avr
[[ -e /usr/lib/avr/include/avr/pgmspace.h ]] || peer_tool avr-libc-headers avr-libc
vexlo=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every key of both robots with its durations, as -raw writes them: "robot name +6674 -3324 ...".
for robot in v1 v2; do
    "$vexlo" -export lircd "$robot" | awk '/begin codes/ { k = 1; next } /end codes/ { k = 0 } k { print $1 }' |
        while read -r name; do echo "$robot $name $("$vexlo" -"$robot"cmd -raw "$name")"; done
done >keys
[[ $(wc -l <keys) == 202 ]] || fail "expected 202 keys, found $(wc -l <keys)"

"$vexlo" -export esphome >sapien.yaml || fail "-export esphome ended with status $?"
"$vexlo" -export homeassistant remote.living_room >scripts.yaml || fail "-export homeassistant ended with status $?"
"$vexlo" -export zigbee2mqtt "Living room blaster" >zigbee2mqtt.yaml || fail "-export zigbee2mqtt ended with status $?"
"$vexlo" -export tasmota tasmota_ir >tasmota.yaml || fail "-export tasmota ended with status $?"
python3 - <<'PY' || fail "the YAML files do not hold what the keys say"
import base64, json, re, sys, yaml
from device_peers import broadlink_ticks, tuya_durations
keys = [line.split() for line in open("keys")]
failed = False
def check(ok, what):
    global failed
    if not ok:
        print("  " + what); failed = True

esphome = yaml.safe_load(open("sapien.yaml"))
buttons = esphome["button"]
check(len(buttons) == len(keys), f"{len(buttons)} buttons")
ids = set()
for button, (robot, name, *durations) in zip(buttons, keys):
    check(button["platform"] == "template", f"{name}: platform {button['platform']}")
    check(button["name"] == f"Sapien {robot} {name}", f"button name {button['name']}")
    check(re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", button["id"]) is not None and button["id"] not in ids, f"id {button['id']}")
    ids.add(button["id"])
    send = button["on_press"][0]["remote_transmitter.transmit_raw"]
    check(send["carrier_frequency"] == "39105Hz", f"{name}: carrier {send['carrier_frequency']}")
    check(send["code"] == [int(d) for d in durations], f"{name}: code {send['code']}")

scripts = yaml.safe_load(open("scripts.yaml"))["script"]
check(len(scripts) == len(keys), f"{len(scripts)} scripts")
for (script_id, script), (robot, name, *durations) in zip(scripts.items(), keys):
    check(re.fullmatch(r"[a-z0-9_]+", script_id) is not None, f"script id {script_id}")
    check(script["alias"] == f"Sapien {robot} {name}", f"alias {script['alias']}")
    step = script["sequence"][0]
    check(step["action"] == "remote.send_command" and step["target"]["entity_id"] == "remote.living_room", f"{name}: {step}")
    command = step["data"]["command"]
    check(command.startswith("b64:"), f"{name}: {command}")
    packet = base64.b64decode(command[4:], validate=True)
    check(packet[0] == 0x26 and packet[1] == 0 and len(packet) % 16 == 0, f"{name}: header or size of {packet.hex()}")
    ticks = broadlink_ticks(packet)
    check(ticks[-1] == 0x0d05, f"{name}: the packet's end {ticks[-1]}")
    us = [abs(int(d)) for d in durations]
    check(len(ticks) - 1 == len(us) and all(abs(t * 1e6 / 32768 - u) <= 1e6 / 32768 for t, u in zip(ticks, us)),
          f"{name}: ticks {ticks} against {us}")


def check_mqtt_scripts(path, topic, durations_of):
    scripts = yaml.safe_load(open(path))["script"]
    check(len(scripts) == len(keys), f"{path}: {len(scripts)} scripts")
    for (script_id, script), (robot, name, *durations) in zip(scripts.items(), keys):
        check(re.fullmatch(r"[a-z0-9_]+", script_id) is not None, f"{path}: script id {script_id}")
        check(script["alias"] == f"Sapien {robot} {name}", f"{path}: alias {script['alias']}")
        step = script["sequence"][0]
        check(step["action"] == "mqtt.publish" and step["data"]["topic"] == topic, f"{path}: {name}: {step}")
        check(durations_of(step["data"]["payload"]) == [abs(int(d)) for d in durations], f"{path}: {name}: {step['data']['payload']}")

check_mqtt_scripts("zigbee2mqtt.yaml", "zigbee2mqtt/Living room blaster/set",
                   lambda payload: tuya_durations(json.loads(payload)["ir_code_to_send"]))
def irsend_durations(payload):
    carrier, *durations = [int(figure) for figure in payload.split(",")]
    return durations if carrier == 39105 else None
check_mqtt_scripts("tasmota.yaml", "cmnd/tasmota_ir/IRsend", irsend_durations)
sys.exit(1 if failed else 0)
PY

# The header on a PC: every command's durations, and every name found by sapien_find.
"$vexlo" -export arduino >sapien.h || fail "-export arduino ended with status $?"
cat >print.cpp <<'CPP'
#include <stdio.h>
#include "sapien.h"
int main() {
    for (uint16_t i = 0; i < sapien_command_count; ++i) {
        const sapien_command& c = sapien_commands[i];
        uint16_t code = 0, durations[SAPIEN_MAX_DURATIONS];
        if (!sapien_find(c.robot, c.name, &code) || code != c.code) return 1;
        printf("v%d %s", c.robot, c.name);
        const uint8_t count = sapien_durations(c.robot, c.code, durations);
        for (uint8_t k = 0; k < count; ++k) printf(" %c%u", k % 2 ? '-' : '+', durations[k]);
        printf("\n");
    }
    uint16_t code;
    return sapien_find(SAPIEN_V1, "nosuch", &code) || sapien_find(SAPIEN_V2, "walk_forward", &code) ? 1 : 0;
}
CPP
g++ -std=c++11 -Wall -Wextra -Wpedantic -Werror print.cpp -o print || fail "g++ did not compile the header warning-free as C++11"
./print >printed || fail "the header's program found a name wrong"
diff -u keys printed >/dev/null || fail "the header's durations differ from -raw: $(diff keys printed | head -3)"

# The header in an Arduino Uno sketch, IrSender stood in for: its static RAM beyond the stand-in's.
cat >standin.h <<'CPP'
#include <stdint.h>
struct ir_sender {
    volatile uint16_t sum;
    void sendRaw(const uint16_t* durations, uint8_t count, uint8_t khz) {
        for (uint8_t i = 0; i < count; ++i) sum = sum + durations[i] + khz;
    }
};
ir_sender IrSender;
CPP
cat >alone.cpp <<'CPP'
#include "standin.h"
int main() {
    uint16_t durations[25] = {6674};
    IrSender.sendRaw(durations, 25, 39);
    return 0;
}
CPP
cat >sketch.cpp <<'CPP'
#include "standin.h"
#include "sapien.h"
int main() {
    uint16_t durations[SAPIEN_MAX_DURATIONS];
    for (uint16_t i = 0; i < sapien_command_count; ++i) {
        const uint8_t robot = SAPIEN_BYTE(&sapien_commands[i].robot);
        const uint16_t code = SAPIEN_WORD(&sapien_commands[i].code);
        IrSender.sendRaw(durations, sapien_durations(robot, code, durations), SAPIEN_CARRIER_KHZ);
    }
    uint16_t code;
    if (sapien_find(SAPIEN_V1, "walk_forward", &code)) IrSender.sendRaw(durations, sapien_durations(SAPIEN_V1, code, durations), 39);
    return 0;
}
CPP
ram() { avr-size -A "$1" | awk '$1 == ".data" || $1 == ".bss" { n += $2 } END { print n + 0 }'; }
for program in alone sketch; do
    avr-g++ -std=c++11 -mmcu=atmega328p -Os -Wall -Wextra -Werror "$program.cpp" -o "$program.elf" || fail "avr-g++ did not compile $program.cpp warning-free"
done
if [[ -e sketch.elf && -e alone.elf ]]; then
    extra=$(($(ram sketch.elf) - $(ram alone.elf)))
    ((extra < 100)) || fail "the header takes $extra bytes of static RAM on the Uno"
    echo "Arduino Uno: the header takes $extra bytes of static RAM, $(avr-size -A sketch.elf | awk '$1 == ".text" { print $2 }') bytes of flash with the sketch"
fi

if ((failures)); then
    echo "$failures export checks failed"
    exit 1
fi
echo "export: the YAML files, the header on a PC and on an Uno agree with vexlo on all 202 commands"
