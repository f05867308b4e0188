#pragma once

#include <span>
#include <string_view>

#include "faults/fault.h"
#include "remotes/keys.h"
#include "remotes/remotes.h"

namespace vexlo {

struct run_context;

// What a format takes after the robot, and how a name given there is checked.
enum export_check { CHECK_NONE, CHECK_ENTITY, CHECK_DEVICE, CHECK_TOPIC };

// Writes a whole remote of the robots into the run's answers, the field (an entity, a device, a
// topic) written in.
using print_remote_fn = void (*)(run_context& run, remote_robots robots, std::string_view field);

// A format of whole remotes is one row: its name as -export takes it, the operand it takes
// after the robot (what it is called, what it is checked as, and its value when left out),
// whether a file holds one robot only, how such a file's name ends, whether it is a Home
// Assistant package (a file of packages/ that Home Assistant merges into configuration.yaml),
// and its printer. The rows stand in the order of the usage text. Texts are character arrays:
// nothing to relocate.
struct export_row {
    char name[16];
    char field[12];
    export_check check;
    char field_default[20];
    bool one_robot;
    char extension[12];
    bool package;
    print_remote_fn print;
};
inline constexpr export_row exports[] = {
    // name            field         check          default               one robot  extension       package  printer
    {"flipper",       "",           CHECK_NONE,    "",                   true,      ".ir",          false,   print_flipper_remote},
    {"esphome",       "",           CHECK_NONE,    "",                   false,     ".yaml",        false,   print_esphome_package},
    {"arduino",       "",           CHECK_NONE,    "",                   false,     ".h",           false,   print_arduino_header},
    {"homeassistant", "entity id",  CHECK_ENTITY,  "remote.broadlink",   false,     ".yaml",        true,    print_homeassistant_scripts},
    {"lircd",         "",           CHECK_NONE,    "",                   false,     ".lircd.conf",  false,   print_lircd_conf},
    {"zigbee2mqtt",   "device",     CHECK_DEVICE,  "ir_blaster",         false,     ".yaml",        true,    print_zigbee2mqtt_scripts},
    {"tasmota",       "topic",      CHECK_TOPIC,   "tasmota",            false,     ".yaml",        true,    print_tasmota_scripts},
    {"wig",           "",           CHECK_NONE,    "",                   true,      ".wig.json",    false,   print_wig_remote},
    {"hastore",       "",           CHECK_NONE,    "",                   false,     "_codes",       false,   print_hastore_remote},
};

// Why a name cannot stand as a format's field, or FAULT_NONE: an entity id that is no remote's,
// a device's name or topic that is empty, no UTF-8 text, or holds what its topic or quoted text
// cannot hold.
[[nodiscard]] fault field_fault(export_check check, std::string_view name);

// "vexlo -export FORMAT [v1|v2] [ENTITY|DEVICE|TOPIC]": writes a whole remote of the robots for
// a device on standard output and gives the exit status; a format that does not exist, flipper
// without a robot, a bad entity id, device name or topic, or an operand more gets one line that
// says what is wrong, and 1.
[[nodiscard]] int run_export(run_context& run, std::span<const char* const> operands);

}  // namespace vexlo
