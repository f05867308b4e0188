#pragma once

#include <span>
#include <string_view>

#include "faults/fault.h"
#include "remotes/keys.h"
#include "remotes/remotes.h"

namespace vexlo {

// What a format takes after the robot, and how a name given there is checked.
enum export_field { FIELD_NONE, FIELD_ENTITY, FIELD_DEVICE, FIELD_TOPIC };

// Prints a whole remote of the robots, the field (an entity, a device, a topic) written in.
using print_remote_fn = void (*)(remote_robots robots, std::string_view field);

// A format of whole remotes is one row: its name as -export takes it, the operand it takes
// after the robot (what it is called, what it is checked as, and its value when left out),
// whether a file holds one robot only, how such a file's name ends, and its printer. The rows
// stand in the order of the usage text. Texts are character arrays: nothing to relocate.
struct export_row {
    char name[16];
    char field[12];
    export_field check;
    char field_default[20];
    bool one_robot;
    char extension[12];
    print_remote_fn print;
};
inline constexpr export_row exports[] = {
    // name            field         check          default               one robot  extension       printer
    {"flipper",       "",           FIELD_NONE,    "",                   true,      ".ir",          print_flipper_remote},
    {"esphome",       "",           FIELD_NONE,    "",                   false,     ".yaml",        print_esphome_package},
    {"arduino",       "",           FIELD_NONE,    "",                   false,     ".h",           print_arduino_header},
    {"homeassistant", "entity id",  FIELD_ENTITY,  "remote.broadlink",   false,     ".yaml",        print_homeassistant_scripts},
    {"lircd",         "",           FIELD_NONE,    "",                   false,     ".lircd.conf",  print_lircd_conf},
    {"zigbee2mqtt",   "device",     FIELD_DEVICE,  "ir_blaster",         false,     ".yaml",        print_zigbee2mqtt_scripts},
    {"tasmota",       "topic",      FIELD_TOPIC,   "tasmota",            false,     ".yaml",        print_tasmota_scripts},
};

// Why a name cannot stand as a format's field, or FAULT_NONE: an entity id that is no remote's,
// a device's name or topic that is empty or holds what its topic or quoted text cannot hold.
[[nodiscard]] fault field_fault(export_field check, std::string_view name);

// "vexlo -export FORMAT [v1|v2] [ENTITY|DEVICE|TOPIC]": writes a whole remote of the robots for
// a device on standard output and gives the exit status; a format that does not exist, flipper
// without a robot, a bad entity id, device name or topic, or an operand more gets one line that
// says what is wrong, and 1.
[[nodiscard]] int run_export(std::span<const char* const> operands);

}  // namespace vexlo
