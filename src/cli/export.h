#pragma once

#include <iterator>
#include <span>
#include <string_view>

namespace vexlo {

// The formats of whole remotes, as -export names them.
inline constexpr std::string_view export_formats[] = {"flipper", "esphome", "arduino", "homeassistant", "lircd", "zigbee2mqtt", "tasmota"};

// Beside each format: the operand it takes after the robot (its name and its value when left
// out), whether a file holds one robot only, and how such a file's name ends.
struct export_detail {
    std::string_view field;
    std::string_view field_default;
    bool one_robot;
    std::string_view extension;
};
inline constexpr export_detail export_details[] = {
    // field        default               one robot  extension
    {"",            "",                   true,      ".ir"},          // flipper
    {"",            "",                   false,     ".yaml"},        // esphome
    {"",            "",                   false,     ".h"},           // arduino
    {"entity id",   "remote.broadlink",   false,     ".yaml"},        // homeassistant
    {"",            "",                   false,     ".lircd.conf"},  // lircd
    {"device",      "ir_blaster",         false,     ".yaml"},        // zigbee2mqtt
    {"topic",       "tasmota",            false,     ".yaml"},        // tasmota
};
static_assert(std::size(export_details) == std::size(export_formats));

// "vexlo -export FORMAT [v1|v2] [ENTITY|DEVICE|TOPIC]": writes a whole remote of the robots for
// a device on standard output and gives the exit status; a format that does not exist, flipper
// without a robot, a bad entity id, device name or topic, or an operand more gets one line that
// says what is wrong, and 1.
[[nodiscard]] int run_export(std::span<const char* const> operands);

}  // namespace vexlo
